/*
 * Turns a counter that steps by a fixed amount into whole and fractional numbers. Each draw
 * advances the counter once, so the order of calls decides what a seed gives; an empty
 * whole-number range returns early and uses up no draw.
 */
#include "platform/support/random.hpp"

#include <cmath>
#include <random>

namespace platform {

int SeededRandom::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // 64 bits folded onto at most 32 leave a bias of under one part in four billion.
  const auto width = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(next() % width));
}

float SeededRandom::range(float min, float max) {
  constexpr int kBits = 24;
  // Dividing by 2^24 - 1, not 2^24, lets the share reach exactly 1.
  const double share = static_cast<double>(next() >> (64 - kBits)) / ((1 << kBits) - 1);
  return static_cast<float>(std::lerp(double{min}, double{max}, share));
}

std::uint64_t SeededRandom::next() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

std::uint64_t freshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace platform
