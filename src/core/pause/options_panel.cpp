/*
 * Fills the options panel and carries its changes to the sound manager and the saved preferences.
 * Texts and player id are set on creation, while sliders and boxes are read from the preferences
 * at each showing.
 */
#include "core/pause/options_panel.hpp"

#include "core/data/player_prefs.hpp"
#include "core/pause/option_texts.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"
#include "shop/services/backend_holder.hpp"

namespace farshore {
namespace {

constexpr float kPopSeconds = 0.3F;
constexpr int kSkipWantedPageText = 4;
constexpr int kSkipDayEndText = 11;

playerPrefsManager& preferences() { return playerPrefsManager::Instance(); }

}  // namespace

void optionPannel::onCreated() {
  set_Localize();
  const std::string& playerId = PlayVevurManager::Instance().SuID;
  text_IdIndex->setText(playerId);
  // Without an id the note appears and the copy button is disabled, so there is no empty text to
  // copy.
  noIdNote_->setShown(playerId.empty());
  copyButton_->setEnabled(!playerId.empty());
}

void optionPannel::set_Localize() {
  text_userID->setText(uiText(OptionText::PlayerId));
  text_BGM->setText(uiText(OptionText::Music));
  text_SoundEffect->setText(uiText(OptionText::Effects));
  text_ThiefInfo->setText(uiText(tUiCategory::thiefArrestPage, kSkipWantedPageText));
  text_DayEndInfo->setText(uiText(tUiCategory::ui3_EndDay, kSkipDayEndText));
}

void optionPannel::onShown() {
  popIn(*window_, kPopSeconds);
  // Set silently so that OnBgmVolChanged does not run while seVol still holds its old value, which
  // is 0 at the first showing.
  bgmSlider->setValueSilently(preferences().get_PlayerPrefs_Float(tPlayerPrefs::f_bgmVolume));
  seSlider->setValueSilently(preferences().get_PlayerPrefs_Float(tPlayerPrefs::f_seVolume));
  bgmVol = bgmSlider->value();
  seVol = seSlider->value();
  initailize_Toggle();
}

void optionPannel::initailize_Toggle() {
  // The preference says whether to see the page and the box whether to skip it, hence the negation
  // here and again when storing.
  checkBox_ThiefInfo->setOnSilently(
      !preferences().get_PlayerPrefs_Bool(tPlayerPrefs::b_SeeThiefPage));
  checkBox_DayEndInfo->setOnSilently(
      !preferences().get_PlayerPrefs_Bool(tPlayerPrefs::b_SeeDayEndPage));
}

void optionPannel::OnBgmVolChanged(float value) {
  bgmVol = value;
  // Both volumes are passed together, so the one that did not move comes from its field.
  soundManager::Instance().changeVolume(bgmVol, seVol);
}

void optionPannel::OnSeVolChanged(float value) {
  seVol = value;
  soundManager::Instance().changeVolume(bgmVol, seVol);
}

void optionPannel::toggle_thiefSkip() {
  // Stores the box's present state and flips nothing itself, so a repeated call is harmless.
  preferences().set_PlayerPrefs_Bool(tPlayerPrefs::b_SeeThiefPage, !checkBox_ThiefInfo->isOn());
}

void optionPannel::toggle_dayEndSkip() {
  preferences().set_PlayerPrefs_Bool(tPlayerPrefs::b_SeeDayEndPage, !checkBox_DayEndInfo->isOn());
}

void optionPannel::copy_userID() { host().services.device().copyToClipboard(text_IdIndex->text()); }

}  // namespace farshore
