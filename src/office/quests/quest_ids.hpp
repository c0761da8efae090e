#pragma once

// The ids under which the game reports long-quest progress, each with the value that it reports.

#include "tables/enums.hpp"

namespace farshore::quest {

inline constexpr int kStoreOpened = 200;       // 1
inline constexpr int kLicenceRaised = 201;     // The new level - 1.
inline constexpr int kElfKingdomOpened = 202;  // 1
inline constexpr int kOrcKingdomOpened = 203;  // 1
inline constexpr int kStoreLevel = 204;        // The new level.
inline constexpr int kFacilityLevel = 205;     // The new level.
inline constexpr int kClerksMet = 206;         // The size of the clerk guide.
inline constexpr int kGoodsMoved = 207;        // The amount sold or disposed of.
inline constexpr int kSoldToHumans = 208;      // The amount sold.
inline constexpr int kSoldToElves = 209;
inline constexpr int kSoldToOrcs = 210;
inline constexpr int kGoldHeld = 211;        // The balance.
inline constexpr int kBestRecord = 212;      // The new record.
inline constexpr int kHumanDistricts = 213;  // The new district's index + 1.
inline constexpr int kElfDistricts = 214;
inline constexpr int kOrcDistricts = 215;

// Every id above, and no other, has its quest.
inline constexpr int kFirstQuest = kStoreOpened;
inline constexpr int kLastQuest = kOrcDistricts;

// For the human, elf and orc kingdoms.
constexpr int soldIn(tKingdomTribe kingdom) {
  return kSoldToHumans + static_cast<int>(kingdom) - static_cast<int>(tKingdomTribe::human);
}
constexpr int districtsOf(tKingdomTribe kingdom) {
  return kHumanDistricts + static_cast<int>(kingdom) - static_cast<int>(tKingdomTribe::human);
}

}  // namespace farshore::quest
