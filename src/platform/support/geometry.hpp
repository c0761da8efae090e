/*
 * Plane geometry in floats: vectors, insets, upright rectangles and affine transforms. A Rect
 * stores a corner and a size and works out its far edges from them, with bottom at the greater y.
 * A Transform maps points, combines with others through operator*, and is undone by inverse().
 * Sizes are not checked, so an operation may give a negative one, which Rect::empty() reports.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float radians(float degrees) { return degrees * kPi / 180; }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  // Multiplies axis by axis; this is not the dot product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 from, Vec2 to) { return (to - from).length(); }

// Room on the four sides of a box. One number is every side; two are horizontal and vertical.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Insets() = default;
  // Not explicit, so a plain number will do where insets are wanted: 8 becomes (8, 8), then (8, 8,
  // 8, 8).
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  constexpr Vec2 total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

// An upright rectangle from its corner of least x and y.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect ofSize(Vec2 size) { return {0, 0, size.x, size.y}; }
  static constexpr Rect around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  constexpr bool contains(Vec2 point) const {
    // The right and bottom edges are left out, so that a point on the edge shared by two
    // neighbours lies in only one. A NaN coordinate fails these comparisons.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }
  constexpr bool contains(const Rect& other) const {
    // Shared edges are allowed here, so a rectangle contains itself.
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
  }
  constexpr Rect inset(Insets by) const {
    // Insets wider than the box give a negative size; negative insets make the box grow.
    return {x + by.left, y + by.top, width - by.total().x, height - by.total().y};
  }
  // Rectangles that do not meet give a negative size: spans 0 to 10 and 20 to 30 give left 20 and
  // width -10, so test the result with empty().
  constexpr Rect intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left,
            std::min(bottom(), other.bottom()) - top};
  }
  bool operator==(const Rect&) const = default;
};

// An affine map: the images of the two unit axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then rotates, then moves.
  static Transform of(Vec2 translation, Vec2 scale, float degrees = 0) {
    // Without a turn the axes need no sine or cosine, and the zeros stay exact.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // At 90 degrees the x axis goes to about (0, 1), so a positive angle turns from x towards y.
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, translation};
  }

  // Leaves the origin out, as suits offsets and axes, which have no position.
  constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }
  // The right-hand transform acts first: (a * b)(p) is a(b(p)), so the order matters.
  constexpr Transform operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }
  // The factor by which areas grow: negative for a mirrored map, zero for a collapsed one.
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // A collapsed transform has no inverse: it then gives points that lie in no rectangle.
  Transform inverse() const {
    const float scale = determinant() != 0 ? 1 / determinant() : NAN;
    // For scales 2 and 4 the determinant is 8, and the axes become (4, 0) / 8 and (0, 2) / 8, that
    // is 0.5 and 0.25.
    Transform result{Vec2{yAxis.y, -xAxis.y} * scale, Vec2{-yAxis.x, xAxis.x} * scale, {}};
    // Needs the finished axes: the old origin must map back to zero, so its image under them is
    // taken away.
    result.origin = -result.direction(origin);
    return result;
  }

  Rect bounds(const Rect& rect) const {
    // The center maps to the center, and absolute values add up what each axis contributes to the
    // extent. A 10 by 4 box turned by 90 degrees comes out about 4 by 10.
    return Rect::around((*this)(rect.center()),
                        {std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                         std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height});
  }
};

}  // namespace platform
