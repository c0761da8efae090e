#pragma once

#include <string>

#include "core/theme/widgets.hpp"

namespace farshore {

// What lies over the main screens, back to front. Within a layer, the last shown is in front.
enum class Layer { Panel = 1, Popup, Tutorial, Service, Alert };

// Marks an overlay for the back key. One without a close action stays, and shields those below it.
class BackTarget final : public Component {
 public:
  explicit BackTarget(Action onClose) : onClose(std::move(onClose)) {}

  Action onClose;
};

// The frontmost shown overlay that is marked for the back key, if any.
BackTarget* topmostPopup();
// Runs its close action if it has one, and says whether there was such an overlay at all.
bool closeTopmostPopup();

struct PopupSpec {
  std::string title = {};
  Label** titleLabel = nullptr;  // With no title and no label, there is no ribbon.
  Color color = color::kAct;     // Of the ribbon.
  // For the "Close" button, the backdrop and the back key. Without it there is no such button.
  Action onClose = {};
  float width = 640;
  Layer layer = Layer::Popup;
  Node** window = nullptr;  // The framed part, which is what pops in.
};

// A behaviour's object becomes one of these by being given to it as `root`, and comes back hidden:
//   return popup(std::move(self), spec, content);
// A Scripted stays usable for binding after it has been moved from, so the arguments may use it.

// A framed window that fits its content, over a backdrop that covers the whole screen.
Element popup(Element&& root, PopupSpec spec, Element content);
// A framed page that fills the room between the HUD's bars, which stay usable. It is on the Panel
// layer, and the width and layer of `spec` are not used.
Element panelPage(Element&& root, PopupSpec spec, Element content);
// For pages with a look of their own: `content` gets the design's column, over a backdrop.
Element fullPage(Element&& root, Layer layer, Action onBack, Element content,
                 Color backdrop = color::kBackdrop);

inline int layerNumber(Layer layer) { return static_cast<int>(layer); }

}  // namespace farshore
