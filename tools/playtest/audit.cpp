/*
 * Walks the shown nodes of the stage and collects a line of text for each fault, led by the path
 * of the node it concerns. A node whose parent belongs to a canvas goes through the interface
 * checks of its box, text, picture and control; other nodes are looked at just for a sprite
 * renderer without a sprite. Nothing is kept between calls, so a result holds for the moment it
 * was taken.
 */
#include "playtest/audit.hpp"

#include <fmt/format.h>

#include <cctype>

#include "platform/render/font.hpp"
#include "platform/render/world_view.hpp"
#include "platform/support/utf8.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "playtest/driver.hpp"

namespace playtest {
namespace {

constexpr float kLeastControl = 44;
// Slack for layout sums: the enclosing rectangle is grown by this much before the test, so a box
// that sticks out by 1 is not reported.
constexpr float kRounding = 1.5F;

using Findings = std::vector<std::string>;

bool hasPlaceholder(std::string_view text) {
  // The shortest match, such as "{0}", takes three characters. Adding to `i` rather than
  // subtracting from the unsigned size keeps texts shorter than that from wrapping round.
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0 &&
        (text[i + 2] == '}' || text[i + 2] == ':')) {
      return true;
    }
  }
  return false;
}

std::string withoutPlayerTexts(std::string text, const std::vector<std::string>& playerTexts) {
  for (const std::string& typed : playerTexts) {
    if (typed.empty()) continue;
    // The search goes on from the same place, because the rest of the text has moved up to it. An
    // empty entry would match there forever, hence the check before.
    for (auto at = text.find(typed); at != std::string::npos; at = text.find(typed, at)) {
      text.erase(at, typed.size());
    }
  }
  return text;
}

// Climbs the touch parents until one scrolls or none is left. What lies in a scrolling list may
// start off the screen without being a fault.
bool scrollsIntoView(const Node& node) {
  const Node* parent = touchParent(node);
  return parent && (parent->layout().scrolls || scrollsIntoView(*parent));
}

bool isOffScreen(const Node& node) {
  const Rect screen = Rect::ofSize(camera().screenSize).inset(-kRounding);
  return !scrollsIntoView(node) && !screen.contains(screenRect(node));
}

// The node must have a parent, which audit() checks before it comes here.
bool spillsOut(const Node& node) {
  const Node& parent = *node.parent();
  if (node.layout().placement != Placement::InFlow || parent.layout().scrolls) return false;
  return !Rect::ofSize(sizeOf(parent)).inset(-kRounding).contains(node.layoutResult().frame);
}

void auditLabel(const Label& label, const std::vector<std::string>& playerTexts,
                Findings& findings) {
  const std::string& text = label.text();
  const std::string gameText = withoutPlayerTexts(text, playerTexts);
  const auto report = [&](std::string_view fault) {
    findings.push_back(fmt::format("{}: \"{}\"", fault, text));
  };
  if (label.overflows()) report("the text does not fit");
  if (!text.empty() && isOffScreen(label.node())) report("the text runs off the screen");
  if (hasPlaceholder(gameText)) report("a placeholder is not filled");
  if (gameText.find("\\n") != std::string::npos) report("a line break is spelt out");
  // Runs over the full text, since what the player typed has to be drawn as well.
  for (const char32_t code : decodeUtf8(text)) {
    if (code != '\n' && !assetFont().hasGlyph(code)) report("a glyph is missing");
  }
}

Findings auditInterfaceObject(const Node& node, const std::vector<std::string>& playerTexts) {
  Findings findings;
  const Vec2 size = sizeOf(node);
  if (spillsOut(node)) findings.emplace_back("it spills out of its parent");
  if (const auto* label = node.find<Label>()) auditLabel(*label, playerTexts, findings);
  if (const auto* image = node.find<Image>();
      image && !image->sprite() && image->fit != Fit::Plain) {
    findings.emplace_back("the picture is missing");
  }
  if (node.find<Control>()) {
    // The shorter side decides, so a control of 100 x 40 is reported.
    if (std::min(size.x, size.y) < kLeastControl) {
      findings.push_back(fmt::format("the control is only {:.0f} x {:.0f}", size.x, size.y));
    }
    if (isOffScreen(node)) findings.emplace_back("the control is off the screen");
  }
  return findings;
}

}  // namespace

Findings audit(const std::vector<std::string>& playerTexts) {
  Findings all;
  stage().root().forEachShown([&](const Node& node) {
    Findings findings;
    if (node.parent() && node.parent()->findInParents<Canvas>()) {
      findings = auditInterfaceObject(node, playerTexts);
    } else if (const auto* renderer = node.find<SpriteRenderer>(); renderer && !renderer->sprite) {
      findings.emplace_back("the picture is missing");
    }
    for (const auto& finding : findings) all.push_back(node.path() + ": " + finding);
  });
  return all;
}

}  // namespace playtest
