#pragma once

#include "playtest/autoplay/diary.hpp"
#include "playtest/autoplay/hands.hpp"

namespace playtest::autoplay {

// A sensible player who pays for nothing, watches no ads and never leaves the game. They do their
// business in the morning, and glance at the stands and the streets once a second after that.
class Player {
 public:
  explicit Player(HeadlessGame& game) : game_(game), hands_(game) {}

  // Plays until that many more days have ended, and starts the next.
  void play(int days);

  const Diary& diary() const { return diary_; }

 private:
  void playDay();
  // Says whether anything was invested in.
  bool doMorningBusiness();
  void lookIntoOtherDistricts();
  void watchStreets();
  float dayProgress() const;

  HeadlessGame& game_;
  Hands hands_;
  Diary diary_;
  Node* dayBar_ = nullptr;
  bool hasGifts_ = false;
};

}  // namespace playtest::autoplay
