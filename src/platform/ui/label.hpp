#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/text_layout.hpp"

namespace platform {

// How a label looks. The member functions give changed copies: `body.centered().colored(red)`.
struct TextStyle {
  float size = 24;
  float minSize = 18;  // It shrinks this far to fit its box.
  Color color = Color::black();
  Align align = Align::Start;
  Align alignY = Align::Center;
  bool wraps = false;
  bool evensLines = false;  // When it wraps, into lines of even width.
  bool colorTags = false;
  float outline = 0;
  Color outlineColor = Color::black();

 private:
  // Stands above its users, or clang cannot evaluate them at compile time.
  template <class T>
  constexpr TextStyle with(T TextStyle::*field, T value) const {
    TextStyle style = *this;
    style.*field = value;
    return style;
  }

 public:
  constexpr TextStyle sized(float value) const {
    TextStyle style = with(&TextStyle::size, value);
    return style.with(&TextStyle::minSize, std::min(minSize, value));
  }
  constexpr TextStyle shrinkingTo(float value) const { return with(&TextStyle::minSize, value); }
  constexpr TextStyle colored(Color value) const { return with(&TextStyle::color, value); }
  constexpr TextStyle centered() const { return with(&TextStyle::align, Align::Center); }
  constexpr TextStyle alignedRight() const { return with(&TextStyle::align, Align::End); }
  constexpr TextStyle alignedTop() const { return with(&TextStyle::alignY, Align::Start); }
  constexpr TextStyle wrapping() const { return with(&TextStyle::wraps, true); }
  constexpr TextStyle evenlyWrapping() const {
    return with(&TextStyle::wraps, true).with(&TextStyle::evensLines, true);
  }
  constexpr TextStyle withColorTags() const { return with(&TextStyle::colorTags, true); }
  constexpr TextStyle outlined(float width, Color value) const {
    return with(&TextStyle::outline, width).with(&TextStyle::outlineColor, value);
  }
};

// Text in an interface box. Too long for its box it first shrinks, then breaks into more lines.
class Label final : public Graphic {
 public:
  Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setColor(Color color) { style_.color = color; }

  // Whether the text, at its smallest, is still larger than the box it was last given.
  bool overflows() const;
  // Where the last line ends, from the box's left edge.
  float endOfText() const;

  Vec2 preferredSize(float maxWidth) const override;
  void paint(const Painter& painter, const Rect& box) const override;

 private:
  struct Fitted {
    Vec2 box;
    float size = 0;
    std::vector<TextLayout::Line> lines;

    Vec2 extent() const;
    bool fits() const;
  };

  void changed();
  const Fitted& fitted() const;
  Fitted fit(Vec2 box) const;
  float startOf(const TextLayout::Line& line) const;

  std::string text_;
  TextStyle style_;
  mutable std::optional<Fitted> fitted_;
};

}  // namespace platform
