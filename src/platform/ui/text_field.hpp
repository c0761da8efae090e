#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.hpp"
#include "platform/ui/label.hpp"

namespace platform {

// One line of typed text. An input method's unfinished syllable shows at its end.
class TextField final : public Control {
 public:
  Label* label = nullptr;
  Node* hint = nullptr;   // Shown while it is empty.
  Node* caret = nullptr;  // Pinned in the label.
  Action onSubmit;
  std::size_t maxLength = 24;

  // What the player sees, so with any unfinished syllable.
  std::string text() const { return text_ + composition_; }
  void setText(std::string_view text);
  void focus();

  void insert(std::string_view typed);
  void compose(std::string_view composition);
  void eraseLast();

  void onTap() override { focus(); }

 protected:
  void onUpdate(float frameTime) override;

 private:
  void refresh();

  std::string text_;
  std::string composition_;
  float blink_ = 0;
};

}  // namespace platform
