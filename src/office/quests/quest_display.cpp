/*
 * Builds the title, gauge and reward of a quest as separate pieces, which each screen arranges in
 * its own way, and fills them all from one quest. The builders bind this object's pointers, and
 * show() writes through every one of them, so all three pieces must be built and in place before
 * it is called.
 */
#include "office/quests/quest_display.hpp"

#include "core/shortcuts.hpp"
#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/percentages.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {

Element QuestDisplay::buildTitle(const TextStyle& style) {
  return text(&text_QuestTitle, style.wrapping()).named("Goal");
}

Element QuestDisplay::buildGauge() {
  return progressBar(&Image_GaugeBar, color::kGo, 34)
      .with(
          text(&text_QuestGaugeProgress, font::kLight.outlined(2, color::kInk).sized(20).centered())
              .named("Progress")
              .floating());
}

Element QuestDisplay::buildReward(float iconSize) {
  return slot(&Image_Reward, iconSize)
      .with(tag(color::kWood, text(&text_RewardAmount, font::kLight.sized(20)).named("Reward"))
                .floating(Align::Center, Align::End, {0, 8}));
}

void QuestDisplay::show(const OfficeDataComponent::Class_QuestForm& quest) const {
  // Progress and goal go through the same choice, so both sides of the gauge's text are written
  // alike.
  const auto written = [&quest](const BigInt& number) {
    return quest.isQuestTitleABC ? goldText(number) : toString(number);
  };
  const BigInt& progress = quest.AccumulateQuestIndex;
  const BigInt& goal = quest.AccumulateGoalIndex;
  // The quest's content is a format that takes the goal, so the title follows a goal that changes.
  text_QuestTitle->setText(StringEx::Format(quest.sQuestContent, written(goal)));
  // A plain quest with progress 3 and goal 10 reads "3 / 10".
  text_QuestGaugeProgress->setText(StringEx::Format("{0} / {1}", written(progress), written(goal)));
  Image_GaugeBar->setFillAmount(
      utilClass_mathFormularUtil::pecentage_Bigint_returnFloat(progress, goal));
  text_RewardAmount->setText(std::to_string(quest.rewardIndex));
  Image_Reward->setSprite(sprites().gr_icons->dic_bigGoods.at(quest.t_GoodsReward));
}

}  // namespace farshore
