/*
 * Wraps the game's singletons and the host's services in free functions. The functions keep no
 * state of their own and go to the singleton or the host at the time of the call, so whatever they
 * reach must exist and have its tables loaded by then. Two of them do more than forward: uiText
 * reports texts that escape the launch check, and saveProgress gathers the day-end data into one
 * commit.
 */
#include "core/shortcuts.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/data/game_clock.hpp"
#include "core/data/player_prefs.hpp"
#include "core/data/read_only_data.hpp"
#include "core/data/ui_text_rules.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/string_ex.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "platform/host.hpp"
#include "tables/core_and_simulation/text_tables.hpp"

namespace farshore {

DataManager& hub() { return DataManager::Instance(); }
GraphicResourceManager& sprites() { return GraphicResourceManager::Instance(); }
Random& chance() { return host().random; }

Language language() {
  return languageFromPreference(
      playerPrefsManager::Instance().get_PlayerPrefs_Int(tPlayerPrefs::i_VevurLanguge));
}

bool ownsNoAds() { return hub().startingVariableIndexData->NoAds; }

// The map starts empty and is filled by GR_Item::set_ItemImages, which has to run first. The
// reference points into that map.
const Sprite& itemPicture(int itemID) { return sprites().gr_Item->dic_gr_ItemImage.at(itemID); }

std::string uiText(tUiCategory category, int number) {
  // This only logs: the lookup below goes on, so a text that the tables do hold is still shown.
  if (!isCheckedAtLaunch(category, number)) {
    logError(fmt::format("text {} of {} is shown, but the launch does not check that {} holds it",
                         number, enumName(category), D_UiLocalize::MetaDefault().file()));
  }
  return withLineBreaks(hub().readOnlyData->dic_dic_UiLocalizeData.at(category).at(number));
}

void playEffect(tSoundEffect effect) { soundManager::Instance().playSoudEffect(effect); }

void raiseAlert(int number, const Sprite& icon) {
  UI_FixedManager::Instance().active_Alert(number, false, 0, static_cast<bool>(icon), icon, true);
}

Tween atUiSpeed(const Tween& tween) { return tween.timeScale(hub().timeData->dotweenUiSpeed); }

Tween popIn(Node& node, float seconds, Ease ease) {
  // Set at once, so that the growth starts from nothing whatever scale the node had before.
  node.scale = {};
  return atUiSpeed(tweenScale(node, 1, seconds)).ease(ease).ignoringPauseAll();
}

bool saveProgress(const std::function<void()>& alsoSave) {
  // A component that joins the day-end save must be updated inside this function; outside it, its
  // data would not be part of the commit.
  return host().saves.commitTogether([&] {
    const DataManager& data = hub();
    data.startingVariableIndexData->Update_ESdata();
    data.itemData->Update_ItemCost_ESdata();
    data.storeDataComponent->update_ESdata();
    data.kingdomData->update_ESdata();
    data.storageData->update_ESdata();
    data.clerkData->update_ESdata();
    data.officeData->update_ESdata();
    // The default argument is an empty function, and calling one would throw
    // std::bad_function_call.
    if (alsoSave) alsoSave();
  });
}

}  // namespace farshore
