#pragma once

#include <cmath>
#include <string>

#include "core/text/string_ex.hpp"

namespace farshore {

// A store's stats are sums of floats, whose last digit drifts: 4.65 must not read 4.650001.
inline std::string statText(float stat) {
  constexpr float kThousandths = 1000;
  return StringEx::Concat(std::round(stat * kThousandths) / kThousandths);
}

}  // namespace farshore
