#pragma once

#include <functional>

#include "core/prelude.hpp"

namespace farshore {

// A page that an outside service lays over the game. It is made for one showing. The trading day
// stands still behind it, and goes on afterwards only if it was running.
class ServicePage : public Component {
 public:
  using Answer = std::function<void(bool)>;

  // Told how the page ended.
  Answer onClosed;

  void close(bool answer);

 protected:
  void onShown() override { holdDay(); }
  // A day that starts by itself behind the page is held as well.
  void onUpdate(float /*frameTime*/) override { holdDay(); }

 private:
  void holdDay();

  bool holdsDay_ = false;
};

}  // namespace farshore
