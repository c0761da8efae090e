/*
 * Writes a count of days with its word from the date texts: the singular for exactly 1, the other
 * word for the rest, 0 and negative counts included.
 */
#include "core/text/numbered_words.hpp"

#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"

namespace farshore {
namespace {

constexpr int kAfterOneDay = 1;  // In date, like the next.
constexpr int kAfterDays = 2;

}  // namespace

std::string daysText(int days) { return daysText(days, uiText(tUiCategory::date, kAfterDays)); }

std::string daysText(int days, const std::string& daysWord) {
  return StringEx::Format("{0}{1}", days,
                          days == 1 ? uiText(tUiCategory::date, kAfterOneDay) : daysWord);
}

}  // namespace farshore
