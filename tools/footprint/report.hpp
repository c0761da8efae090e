#pragma once

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace footprint {

// A measured process tells the one that started it its figures, one to a line.
inline void report(const char* name, double value) {
  std::printf("%s %f\n", name, value);
  std::fflush(stdout);
}

inline double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// One of this process's memory figures, in MiB: "VmRSS:" now, "VmHWM:" at its peak.
inline double memory(const std::string& figure) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != figure;) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

}  // namespace footprint
