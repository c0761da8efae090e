#pragma once

#include "office/data/office_data_component.hpp"

namespace farshore {

// A quest's title, gauge and reward, as both its row and the quest alarm show them.
class QuestDisplay {
 public:
  Element buildTitle(const TextStyle& style);
  Element buildGauge();
  Element buildReward(float iconSize);

  void show(const OfficeDataComponent::Class_QuestForm& quest) const;

 private:
  Label* text_QuestTitle = nullptr;
  Label* text_QuestGaugeProgress = nullptr;
  Label* text_RewardAmount = nullptr;
  Image* Image_Reward = nullptr;
  Image* Image_GaugeBar = nullptr;
};

}  // namespace farshore
