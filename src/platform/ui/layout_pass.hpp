#pragma once

#include "platform/scene/node.hpp"

namespace platform {

// The size that the object would like when it may be `maxWidth` wide.
Vec2 measure(const Node& node, float maxWidth);

// Gives the object its frame and lays out what is shown inside it. Parts in which nothing changed
// are passed over.
void arrange(const Node& node, const Rect& frame);

}  // namespace platform
