#include "platform/scene/component.hpp"

#include "platform/scene/node.hpp"

namespace platform {

void Component::show() { node_->show(); }
void Component::hide() { node_->hide(); }
void Component::setShown(bool shown) { node_->setShown(shown); }
bool Component::isShown() const { return node_->isShown(); }
bool Component::isShownInTree() const { return node_->isShownInTree(); }

// Only a component with no update of its own gets here, and it need not be asked again.
void Component::onUpdate(float /*frameTime*/) { wantsUpdates_ = false; }

}  // namespace platform
