#pragma once

#include <string>

#include "platform/storage/profile.hpp"
#include "platform/storage/save_codec.hpp"
#include "platform/support/log.hpp"

namespace platform {

// What a local service keeps in the profile. A damaged file is set aside, and reads as empty.
template <class T>
T readServiceRecord(Profile& profile, const std::string& name) {
  const auto text = profile.read(name);
  try {
    if (text) return fromJson<T>(parseJson(*text));
  } catch (const JsonError& error) {
    logInfo(fmt::format("{} is damaged ({}), and is set aside", name, error.what()));
    profile.commit({.files = {{name, std::nullopt}}, .setAside = {{name, *text}}});
  }
  return T();
}

}  // namespace platform
