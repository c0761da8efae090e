/*
 * Keeps the chosen option and opens the list as an overlay on the canvas. The list closes on a
 * choice, on a tap beside it or when the drop-down is hidden; close() does nothing if none is
 * open.
 */
#include "platform/ui/dropdown.hpp"

#include <utility>

#include "platform/ui/canvas.hpp"

namespace platform {

void Dropdown::setOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = 0;
  caption->setText(options_.empty() ? "" : options_.front());
}

void Dropdown::choose(int index) {
  close();
  // An index outside the options throws here, before value_ changes.
  caption->setText(options_.at(index));
  if (std::exchange(value_, index) != index && onChanged) onChanged(index);
}

// The list belongs to the canvas, since the drop-down itself may stand in a scroll view.
void Dropdown::onTap() {
  const Canvas& canvas = *node().findInParents<Canvas>();
  const Rect own = canvas.toScreen().inverse().bounds(screenRect(node()));
  const bool opensDown = own.center().y < canvas.size().y / 2;
  // On a canvas 1000 high, a box from 700 to 760 lies in the lower half: the bottom margin is 1000
  // - 700 = 300, so the list ends at the box's top edge.
  const Insets room =
      opensDown ? Insets{own.x, own.bottom(), 0, 0} : Insets{own.x, 0, 0, canvas.size().y - own.y};
  overlay_ = &mount(canvas.node(), stack({}, tapArea([this] { close(); }).named("Beside"),
                                         buildList(*this).width(own.width).margin(room).aligned(
                                             Align::Start, opensDown ? Align::Start : Align::End))
                                       .overlay(std::numeric_limits<int>::max())
                                       .named("Options"));
}

void Dropdown::close() {
  if (!overlay_) return;
  overlay_->hide();
  overlay_->destroy();
  overlay_ = {};
}

void Dropdown::onHidden() {
  Button::onHidden();
  close();
}

}  // namespace platform
