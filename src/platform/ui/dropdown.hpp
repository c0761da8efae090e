#pragma once

#include <string>
#include <vector>

#include "platform/ui/element.hpp"

namespace platform {

// Shows one of a list of options, and the whole list when it is tapped.
class Dropdown final : public Button {
 public:
  std::function<void(int index)> onChanged;
  Label* caption = nullptr;
  // Makes the open list, whose rows call `choose`.
  std::function<Element(Dropdown&)> buildList;

  const std::vector<std::string>& options() const { return options_; }
  void setOptions(std::vector<std::string> options);
  int value() const { return value_; }
  void choose(int index);

  void onTap() override;

 protected:
  void onHidden() override;

 private:
  void close();

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Node> overlay_;
};

}  // namespace platform
