/*
 * Checks that a picture file exists for everything the tables name, and for the guest parts, which
 * have no table. Paths are put together from ids, row positions, enum names and levels, so
 * renaming an enum value or moving a row can leave a picture unfound. Only the presence of the
 * file is tested, not what it holds. The table tests go through expectPicture, while the guest
 * test asks hasPicture directly because there a missing number marks the end of a series.
 */
#include <fmt/core.h>

#include <filesystem>

#include "tables/shipped/shipped_tables.hpp"

namespace farshore::shipped {
namespace {

using platform::enumName;

bool hasPicture(const std::string& path) {
  return std::filesystem::exists(platform::assetDirectory() / (path + ".png"));
}

// The pattern is checked against its arguments when compiling, and the finished path goes into the
// message so that a failure names its file.
template <typename... Parts>
void expectPicture(fmt::format_string<Parts...> pattern, Parts&&... parts) {
  const std::string path = fmt::format(pattern, std::forward<Parts>(parts)...);
  EXPECT_TRUE(hasPicture(path)) << path << ".png is missing";
}

TEST_F(ShippedTables, EveryItemClerkAndResearchHasItsPicture) {
  for (const int id : idsOf<D_ItemInfo>()) expectPicture("Sprite/item/{}", id);
  for (const int id : idsOf<D_relicInfo>()) expectPicture("Sprite/item/{}", id);
  for (const int id : idsOf<D_MythRelicInfo>()) expectPicture("Sprite/item/MythRelic/{}", id);
  for (const int id : clerkIds()) expectPicture("Sprite/Clerk/{}", id);
  // Research pictures are numbered by row position, so inserting a row shifts the picture of each
  // one after it.
  for (const auto row : D_ResearchEntryBase::rows())
    expectPicture("Sprite/Office/re{}", row.index());
}

TEST_F(ShippedTables, EveryDistrictAndFacilityLevelHasItsPicture) {
  std::map<tKingdomTribe, int> districtCounts;
  for (const auto row : D_KindomOpen::rows()) {
    // Filled before the facility rows are read, because landscapes need the number of districts in
    // their kingdom.
    districtCounts[row.f_tKingdomTribe()] = row.f_districCount();
    expectPicture("Sprite/Prop/{}/groundBase", enumName(row.f_tKingdomTribe()));
  }
  for (const auto row : D_PropData::rows()) {
    const std::string tribe = enumName(row.f_tKingdomTribe());
    const std::string facility = enumName(row.f_tKingdomProp());
    // The icon's path has no level in it, so looking once, at level 1, is enough.
    if (row.f_Lv() == 1) expectPicture("Sprite/icon/{}Icon", facility);
    if (row.f_tKingdomProp() != tKingdomProp::landscape) {
      expectPicture("Sprite/Prop/{}/{}{}", tribe, facility, row.f_Lv());
      continue;
    }
    for (int district = 0; district < districtCounts.at(row.f_tKingdomTribe()); ++district) {
      // District and level stand side by side in the name: landscape12 is district 1 at level 2.
      expectPicture("Sprite/Prop/{}/landscape{}{}", tribe, district, row.f_Lv());
    }
  }
}

TEST_F(ShippedTables, EveryTutorialPageClerkCardAndStoreLookHasItsPicture) {
  for (const auto row : D_tutorialCehck::rows())
    expectPicture("Sprite/Screen/tutorial{}", row.f_name());
  for (const int id : clerkIds()) expectPicture("Sprite/Clerk/large/{}", id);
  for (const auto grade : platform::kEnumValues<tClerkGrade>) {
    if (grade == tClerkGrade::none) continue;
    expectPicture("Sprite/Card/frame{}", enumName(grade));
    expectPicture("Sprite/Card/badge{}", enumName(grade));
  }
  // The stores share five looks, from a stall to an emporium, among their levels.
  for (const auto row : D_KindomOpen::rows()) {
    for (int look = 1; look <= 5; ++look) {
      expectPicture("Sprite/Store/{}{}Back", enumName(row.f_tKingdomTribe()), look);
      expectPicture("Sprite/Store/{}{}Front", enumName(row.f_tKingdomTribe()), look);
    }
  }
}

// A guest is dressed from numbered series, each read up to its first gap. Trousers or skirt and
// the shoes under them are drawn by one number, and so are an orc's nose, body, arms and feet.
TEST(GuestParts, EverySeriesHasPartsAndThoseDrawnTogetherMatchInNumber) {
  // Counts pictures from 0 to the first gap, then looks one number past it. With 0, 1 and 3
  // present it stops at 2, finds 3 and reports the skip.
  const auto count = [](std::string_view series) {
    int n = 0;
    while (hasPicture(fmt::format("Sprite/Guest/{}{}", series, n))) ++n;
    EXPECT_FALSE(hasPicture(fmt::format("Sprite/Guest/{}{}", series, n + 1)))
        << series << " skips " << n << ", so the parts after it are never worn";
    return n;
  };
  for (const char* series : {"hair", "eyewear", "beard", "pupil", "noseMouth", "humanFace",
                             "elfFace", "arm", "top", "orcHair"}) {
    EXPECT_GE(count(series), 2) << series;
  }
  // The number of upper parts sets the standard; a shorter companion series would leave some
  // outfits without a matching part.
  const int outfits = count("bottomA");
  EXPECT_GE(outfits, 2);
  EXPECT_EQ(count("bottomB"), outfits);
  EXPECT_EQ(count("foot"), outfits);
  // The same holds for orcs, with the body as the standard for nose, arms and feet.
  const int skins = count("orcBody");
  EXPECT_GE(skins, 2);
  for (const char* series : {"orcNose", "orcArm", "orcFoot"})
    EXPECT_EQ(count(series), skins) << series;
}

}  // namespace
}  // namespace farshore::shipped
