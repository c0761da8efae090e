/*
 * Turns a relic's buffs into text and builds the framed picture that relics are shown in.
 * relicEffects formats each buff with buffText and joins the results with the caller's separator,
 * so one caller can have commas and another line breaks.
 */
#include "office/relics/relic_look.hpp"

#include "core/hub/data_manager.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"
#include "economy/data/item_data.hpp"
#include "kingdom/town_panel/town_captions.hpp"

namespace farshore {
namespace {

std::string buffText(const class_ItemBuff& buff) {
  const auto line = [&](const char* format, TownText stat) {
    return StringEx::Format(format, townText(stat), buff.buffIndex);
  };
  // The sign and the unit come from the pattern, not from buffIndex: a tradeSpeed buff of 3 reads
  // as the sale time caption followed by " : -3s".
  switch (buff.t_Buff) {
    case tBuff::buyAmount: return line("{0} : +{1}", TownText::BuyAmount);
    case tBuff::tradeSpeed: return line("{0} : -{1}s", TownText::SaleTime);
    case tBuff::coolLuck: return line("{0} : +{1}%", TownText::LikeAbility);
    case tBuff::diaTip: return line("{0} : +{1}", TownText::Tip);
    // Leaves the switch for the fallback below, which also takes any value without a case.
    case tBuff::none: break;
  }
  return StringEx::Format("{0} : {1}", "unkown", buff.buffIndex);
}

}  // namespace

std::string relicEffects(int relicID, std::string_view separator) {
  std::vector<std::string> entries;
  for (const auto& buff : hub().itemData->dic_FSrelicItem_infoData.at(relicID).list_Buff) {
    entries.push_back(buffText(buff));
  }
  return StringEx::Join(separator, entries);
}

// The caller passes the address of its own pointer, and sets the sprite through that pointer
// later.
Element relicFrame(Image** relic) {
  constexpr Color kLilac = Color::rgb(0xdccbf2);
  return stack({.padding = 10}, image(loadSprite("Sprite/Card/glow")).floating(),
               image().bind(relic))
      .backed(chrome("outlined"), kLilac);
}

}  // namespace farshore
