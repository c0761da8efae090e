/*
 * Turns the text of an enum cell into its member's number where the enum is known only by name, at
 * run time. A map pairs each name with one instance of a template, so a lookup picks the parser
 * and the parser does the rest. The table file's parser asks isEnumKind while it reads the kinds,
 * and enumMemberNumber later for each cell of such a column.
 */
#include "tables/store/enum_kinds.hpp"

#include <map>

#include "platform/support/enum_names.hpp"
#include "tables/enums.hpp"

namespace farshore::tables {
namespace {

using MemberParser = std::optional<int> (*)(std::string_view);

// Gives every enum the same signature, so that their parsers fit in one map as plain function
// pointers.
template <typename Enum>
std::optional<int> numberOf(std::string_view member) {
  const std::optional<Enum> value = platform::tryParseEnum<Enum>(member);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

const std::map<std::string_view, MemberParser>& memberParsers() {
  // Built once, at the first call; the keys are views of string literals, which last for the whole
  // run.
  static const std::map<std::string_view, MemberParser> parsers{
      {"tActiveCheck", numberOf<tActiveCheck>},
      {"tBuff", numberOf<tBuff>},
      {"tCalculProgress", numberOf<tCalculProgress>},
      {"tCalculTime", numberOf<tCalculTime>},
      {"tClerkGrade", numberOf<tClerkGrade>},
      {"tClerkMaxPromotionGrade", numberOf<tClerkMaxPromotionGrade>},
      {"tFluctuationScenario", numberOf<tFluctuationScenario>},
      {"tGoods", numberOf<tGoods>},
      {"tInAppCategory", numberOf<tInAppCategory>},
      {"tInAppGoodsCategory", numberOf<tInAppGoodsCategory>},
      {"tItemCategory", numberOf<tItemCategory>},
      {"tItemPanelType", numberOf<tItemPanelType>},
      {"tKingdomProp", numberOf<tKingdomProp>},
      {"tKingdomTribe", numberOf<tKingdomTribe>},
      {"tMail", numberOf<tMail>},
      {"tMajorClass", numberOf<tMajorClass>},
      {"tMaterial", numberOf<tMaterial>},
      {"tMaterialClerkGrade", numberOf<tMaterialClerkGrade>},
      {"tOfIndex", numberOf<tOfIndex>},
      {"tPlayerPrefs", numberOf<tPlayerPrefs>},
      {"tPromotionCondition", numberOf<tPromotionCondition>},
      {"tQuestStyle", numberOf<tQuestStyle>},
      {"tStoryType", numberOf<tStoryType>},
      {"tTimerCategory", numberOf<tTimerCategory>},
      {"tUiCategory", numberOf<tUiCategory>},
  };
  return parsers;
}

}  // namespace

bool isEnumKind(std::string_view kindName) { return memberParsers().contains(kindName); }

std::optional<int> enumMemberNumber(std::string_view kindName, std::string_view member) {
  const auto parser = memberParsers().find(kindName);
  // An unknown kind gives nullopt just as an unknown member does; isEnumKind tells the two apart.
  return parser == memberParsers().end() ? std::nullopt : parser->second(member);
}

}  // namespace farshore::tables
