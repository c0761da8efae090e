#pragma once

#include <string_view>

#include "platform/support/enum_names.hpp"

namespace farshore {

template <platform::DescribedEnum Enum>
struct EnumUtil {
  // The member of that name. Throws when there is none.
  static Enum Parse(std::string_view text) { return platform::parseEnum<Enum>(text); }
};

}  // namespace farshore
