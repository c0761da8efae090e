#pragma once

#include <cstdint>

namespace platform {

// The game's one source of chance.
class Random {
 public:
  virtual ~Random() = default;

  // Uniform in [min, maxExclusive); `min` when that range is empty.
  virtual int range(int min, int maxExclusive) = 0;

  // Uniform between the two bounds, both included.
  virtual float range(float min, float max) = 0;
};

// SplitMix64. The standard distributions differ from one library to the next, so the ranges are
// worked out here: a seed gives the same run everywhere.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  int range(int min, int maxExclusive) override;
  float range(float min, float max) override;

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

// A seed that differs from run to run.
std::uint64_t freshSeed();

}  // namespace platform
