/*
 * Names the alert numbers, so that callers need not write them as bare figures.
 */
#pragma once

// The alerts, by the number of their text in the category `alertMessage`.
namespace farshore::alert {

// Each value is a key into the text table, not a position, so gaps such as 6 and 7 are harmless.
// Changing a value here changes which message is shown.
inline constexpr int kStorageFull = 0;
inline constexpr int kGoldShort = 1;
inline constexpr int kDiamondsShort = 2;
inline constexpr int kOrderOfNothing = 3;
inline constexpr int kMythRelicNotForSale = 4;
inline constexpr int kDormitoryFull = 5;
inline constexpr int kCardsShort = 8;
inline constexpr int kExperienceShort = 9;
inline constexpr int kAdNotReady = 10;
inline constexpr int kAdFailed = 11;
inline constexpr int kNoIdleReward = 12;
inline constexpr int kBadNickname = 13;
inline constexpr int kNoNetwork = 14;
inline constexpr int kPurchaseInPostBox = 15;
inline constexpr int kFlowersShort = 20;
inline constexpr int kDelivered = 21;
inline constexpr int kSpeedUpOver = 23;
inline constexpr int kNoEpicCandidate = 150;

}  // namespace farshore::alert
