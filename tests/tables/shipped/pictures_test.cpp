#include <fmt/core.h>

#include <filesystem>

#include "tables/shipped/shipped_tables.hpp"

namespace farshore::shipped {
namespace {

using platform::enumName;

template <typename... Parts>
void expectPicture(fmt::format_string<Parts...> pattern, Parts&&... parts) {
  const std::string path = fmt::format(pattern, std::forward<Parts>(parts)...) + ".png";
  EXPECT_TRUE(std::filesystem::exists(platform::assetDirectory() / path)) << path << " is missing";
}

TEST_F(ShippedTables, EveryItemClerkAndResearchHasItsPicture) {
  for (const int id : idsOf<D_ItemInfo>()) expectPicture("Sprite/item/{}", id);
  for (const int id : idsOf<D_relicInfo>()) expectPicture("Sprite/item/{}", id);
  for (const int id : idsOf<D_MythRelicInfo>()) expectPicture("Sprite/item/MythRelic/{}", id);
  for (const int id : clerkIds()) expectPicture("Sprite/Clerk/{}", id);
  for (const auto row : D_ResearchEntryBase::rows())
    expectPicture("Sprite/Office/re{}", row.index());
}

TEST_F(ShippedTables, EveryDistrictAndFacilityLevelHasItsPicture) {
  std::map<tKingdomTribe, int> districtCounts;
  for (const auto row : D_KindomOpen::rows()) {
    districtCounts[row.f_tKingdomTribe()] = row.f_districCount();
    expectPicture("Sprite/Prop/{}/groundBase", enumName(row.f_tKingdomTribe()));
  }
  for (const auto row : D_PropData::rows()) {
    const std::string tribe = enumName(row.f_tKingdomTribe());
    const std::string facility = enumName(row.f_tKingdomProp());
    if (row.f_Lv() == 1) expectPicture("Sprite/icon/{}Icon", facility);
    if (row.f_tKingdomProp() != tKingdomProp::landscape) {
      expectPicture("Sprite/Prop/{}/{}{}", tribe, facility, row.f_Lv());
      continue;
    }
    for (int district = 0; district < districtCounts.at(row.f_tKingdomTribe()); ++district) {
      expectPicture("Sprite/Prop/{}/landscape{}{}", tribe, district, row.f_Lv());
    }
  }
}

}  // namespace
}  // namespace farshore::shipped
