/*
 * Fits text into a box by trying sizes and line breaks, and paints the result. `fitted` keeps the
 * last fit for as long as the box has the same size, and painting and the questions about overflow
 * and line ends all read it; `changed` drops it. `preferredSize` runs fits of its own and leaves
 * the kept one alone. Line widths are stored as multiples of the text size, so they have to be
 * multiplied by it to give pixels.
 */
#include "platform/ui/label.hpp"

#include "platform/render/painter.hpp"

namespace platform {
namespace {

constexpr float kLineHeight = 1.3F;
// Boxes are rounded to whole pixels, which may cost them a little.
constexpr float kSlack = 0.75F;

float shareOf(float spare, Align align) {
  if (align == Align::Center) return spare / 2;
  return align == Align::End ? spare : 0;
}

}  // namespace

// Text without lines still counts as one line high. Two lines, the wider one 5 long, take 100 by
// 52 at size 20.
Vec2 Label::Fitted::extent() const {
  float width = 0;
  for (const auto& line : lines) width = std::max(width, line.width);
  return Vec2{width, kLineHeight * static_cast<float>(std::max<std::size_t>(lines.size(), 1))} *
         size;
}

bool Label::Fitted::fits() const {
  // The air above the first line and below the last may be given up.
  const Vec2 needed = extent() - Vec2{0, (kLineHeight - 1) * size};
  return lines.empty() || (needed.x <= box.x + kSlack && needed.y <= box.y + kSlack);
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
}

void Label::setStyle(const TextStyle& style) {
  style_ = style;
  changed();
}

void Label::changed() {
  fitted_.reset();
  node().invalidateLayout();
}

Label::Fitted Label::fit(Vec2 box) const {
  const TextLayout layout(text_, style_.colorTags);
  Fitted result{box, 0, {}};
  const auto fitsAt = [&](float size, bool wraps, bool cutsWords) {
    result.size = size;
    // Only half the slack goes into breaking lines, so a full line still passes `fits`, which
    // allows all of it.
    result.lines = layout.lines(wraps ? (box.x + kSlack / 2) / size : kUnbounded, cutsWords,
                                style_.evensLines);
    return result.fits();
  };
  const auto steps = static_cast<int>(style_.size - style_.minSize);
  // With sizes 24 to 18, seven sizes are tried without breaks before any with them. A style that
  // wraps has breaks from the first pass on.
  for (const bool wraps : {style_.wraps, true}) {
    for (int step = 0; step <= steps; ++step) {
      if (fitsAt(style_.size - static_cast<float>(step), wraps, false)) return result;
    }
  }
  // The last resort cuts words and is returned even if it does not fit, which `overflows` then
  // reports.
  fitsAt(std::min(style_.size, style_.minSize), style_.wraps, true);
  return result;
}

const Label::Fitted& Label::fitted() const {
  const Vec2 box = node().layoutResult().frame.size();
  if (!fitted_ || fitted_->box != box) fitted_ = fit(box);
  return *fitted_;
}

bool Label::overflows() const { return !fitted().fits(); }

float Label::startOf(const TextLayout::Line& line) const {
  return shareOf(fitted().box.x - line.width * fitted().size, style_.align);
}

float Label::endOfText() const {
  const TextLayout::Line last = fitted().lines.empty() ? TextLayout::Line{} : fitted().lines.back();
  return startOf(last) + last.width * fitted().size;
}

Vec2 Label::preferredSize(float maxWidth) const {
  const Vec2 extent = fit({maxWidth, kUnbounded}).extent();
  // A label that had to shrink or wrap asks for all the room, so that it fits the same way again.
  const float unbroken =
      maxWidth == kUnbounded ? extent.x : fit({kUnbounded, kUnbounded}).extent().x;
  // Text 140 wide asks for all of a `maxWidth` of 100, even if its broken lines are narrower. The
  // height stays at least one line of the full style size, also when the text shrank.
  return {std::min(std::ceil(unbroken), maxWidth),
          std::ceil(std::max(extent.y, style_.size * kLineHeight))};
}

void Label::paint(const Painter& painter, const Rect& box) const {
  const Fitted& text = fitted();
  const float lineHeight = text.size * kLineHeight;
  // `y` runs through the middle of each line, hence the half line at the start.
  float y = shareOf(box.height - text.extent().y, style_.alignY) + lineHeight / 2;
  for (const auto& line : text.lines) {
    for (const auto& run : line.runs) {
      painter.text(run.text, {startOf(line) + run.start * text.size, y}, text.size,
                   run.color.value_or(style_.color), style_.outline, style_.outlineColor);
    }
    y += lineHeight;
  }
}

}  // namespace platform
