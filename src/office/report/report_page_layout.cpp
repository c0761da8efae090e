/*
 * Lays out the report page and the licence shelf at its foot. The page is a card with the player's
 * heading, three figures and a ledger of property, and the shelf is a component of its own that
 * refreshes itself when shown. Labels are bound here by address and get their text later, from
 * set_Localize, update_Report_Index and the shelf's own methods.
 */
#include "core/shortcuts.hpp"
#include "office/report/licence_shelf.hpp"
#include "office/report/report_page.hpp"
#include "office/screen/office_pieces.hpp"

namespace farshore {
namespace {

// A small caption over its figure.
Element figure(Element picture, Label** caption, Label** value, const char* name) {
  // The picture is sized here, so a bound image and a fixed icon both come out at 48.
  return row({.gap = 8}, picture.size(48),
             column({}, text(caption, font::kCaption.sized(18)), text(value).named(name)).grow());
}

Element ledgerLine(std::string_view iconName, Label** caption, Label** value, const char* name) {
  // The growing caption pushes the value to the far end, so the values of stacked lines share one
  // edge.
  return row({.gap = 10}, image(icon(iconName)).size(30),
             text(caption, font::kCaption.sized(22)).grow(), text(value).named(name));
}

}  // namespace

// Only the licence picture is bound, because update_Report_Index changes it with the level. The
// other two icons stay as they are.
Element reportComponent::buildMerchant() {
  return grid(
      3, {.gap = 8},
      figure(image().bind(&Image_LicenseLv), &Text_LicenseLv, &TextLicenseLv_Index, "Licence"),
      figure(image(icon("store")), &Text_StoreCount, &TextStoreCount_Index, "Stores"),
      figure(image(icon("star")), &TextMythClerkCount, &TextMythClerkCount_Index, "MythClerks"));
}

Element reportComponent::buildProperty() {
  Element total = statRow(text(&Text_PropoertyEvaluation, font::kBody.sized(26)),
                          text(&Text_PropertyEvaluation_Index, font::kHeading).named("NetWorth"));
  // The spacer sends the day and the amount to the far end, away from the caption.
  Element record = row(
      {.gap = 10, .padding = {14, 6}}, image(icon("rank")).size(36),
      text(&Text_BestPropertyEvaluation), spacer(), image(icon("calendar")).size(26),
      text(&Text_BestPropertyEvaluationDay_Index, font::kSmall).named("BestDay"),
      text(&Text_BestPropertyEvaluation_Index, font::kHeading).named("Best").margin({14, 0, 0, 0}));

  return column(
      {.gap = 8},
      inset(column(
          {.gap = 3}, ledgerLine("coinSmall", &Text_GoldCoin, &Text_GoldCoin_Index, "Gold"),
          ledgerLine("storageSmall", &Text_normalProduct, &Text_NormalProduct_Index, "Goods"),
          ledgerLine("farshoreBadgeSmall", &Text_MythRelic, &Text_MythRelic_Index, "MythRelics"),
          rule(), std::move(total))),
      tag(color::kGold, std::move(record)));
}

Element reportComponent::build() {
  Scripted<reportComponent> self("Report");
  Element heading = officeHeading("report", &self->Text_Title_report)
                        .with(text(&self->Text_Uid, font::kLight.sized(18)).named("PlayerId"),
                              text(&self->Text_BossNickname, font::kLight).named("Nickname"));
  // buildMerchant and buildProperty are called on self, because the fields they bind must be those
  // of the component being built.
  return self.with(
      column({.gap = 10},
             headedCard(color::kHuman, std::move(heading),
                        column({.gap = 10}, self->buildMerchant(), self->buildProperty())),
             haveLicenseCom::build()));
}

// Takes the address of an entry in the shelf's list. set_License sets the sprite through that
// entry right after mounting.
Element haveLicenseCom::prefab_Image(Image** picture) {
  return slot(picture, 102, icon("quest")).named("Held");
}

Element haveLicenseCom::build() {
  Scripted<haveLicenseCom> self("Licences");
  // The wording is fixed at build time and needs no label field. Only its visibility changes,
  // through emptyNote_, when set_License finds the shelf empty or not.
  Element noneYet = label(font::kParagraph.colored(color::kQuiet).centered(),
                          uiText(tUiCategory::ui4_OfficeReport, 100));
  return self.with(headedCard(color::kWood, officeHeading("book", &self->text_Title),
                              column({}, grid(6, {.gap = 8}).bind(&self->tr_scrollViewContent),
                                     noneYet.bind(&self->emptyNote_))));
}

}  // namespace farshore
