/*
 * Checks once a frame for the back key and offers it to a pop-up before the day.
 */
#include "core/pause/back_key.hpp"

#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "platform/ui/input.hpp"

namespace farshore {

void androidBackBtnManager::onUpdate(float /*frameTime*/) {
  if (!input().wasBackPressed()) return;
  if (const BackTarget* popup = topmostPopup()) {
    // Asked before closing, since the entry may not outlast it. Without onClose no sound is
    // played.
    if (popup->onClose) playEffect(tSoundEffect::btnUiSelect);
    closeTopmostPopup();
  } else if (UI_FixedManager::Instance().ActiveCheck_MainCategory(screen::kSales)) {
    UI_SalesCategoryManager::Instance().switch_Pause();
  }
}

}  // namespace farshore
