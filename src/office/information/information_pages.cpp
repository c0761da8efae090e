/*
 * Builds two information pages, the draw odds and the promotion rules, out of table data. A common
 * base class frames them as pop-ups with a scrolling list and a reward button. On creation it
 * calls two virtual steps that fill in the title and the list through pointers bound by frame(),
 * so build() has to come first. Opening a page then passes in its number, which decides whether
 * the reward button is shown.
 */
#include "office/information/information_pages.hpp"

#include "clerks/clerk_portrait.hpp"
#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/popup.hpp"
#include "office/information/info_check_data.hpp"
#include "office/information/information_manager.hpp"
#include "tables/core_and_simulation/clerk_tables.hpp"

namespace farshore {
namespace {

constexpr int kOddsNoteText = 101;
constexpr int kPromotionNoteText = 102;

std::string informationText(int number) { return uiText(tUiCategory::informationGroup, number); }

Element note(int number) {
  return label(font::kParagraph.colored(color::kQuiet).centered(), informationText(number))
      .margin({0, 0, 0, 4});
}

// The padding is a fifth of the size, rounded to a whole number: 17 for a frame of 84, 11 for one
// of 56.
Element gradeFrame(tClerkGrade grade, float size) {
  return stack({.padding = std::round(size / 5)}, image(emblemOf(grade)))
      .backed(frameOf(grade))
      .size(size);
}

// showGradeName works on an existing label, so an empty one is made first and reached through its
// node.
Element gradeName(tClerkGrade grade) {
  Element name = label(font::kSmall);
  showGradeName(name.node().get<Label>(), grade);
  return name;
}

Element oddsLine(tClerkGrade grade, float percent) {
  // Filled in by progressBar while the line is built, so the gauge can be set only after that.
  Image* bar = nullptr;
  Element line = inset(row(
      {.gap = 16}, gradeFrame(grade, 84),
      column({.gap = 6},
             statRow(label(font::kHeading.colored(colorOf(grade)), enumName(grade)).named("Grade"),
                     label(font::kTitle, StringEx::Concat(percent, "%")).named("Percent")),
             progressBar(&bar, colorOf(grade), 20))
          .grow()));
  // The table counts to 100 and the gauge to 1: 2.5 percent fills 0.025 of the bar.
  bar->setFillAmount(percent / 100);
  return line.named(enumName(grade));
}

// Reads from left to right as a sum: the clerk to promote, plus the material, gives the next
// grade.
Element ruleLine(tClerkGrade grade, const Class_Clerk_PromotionCondition_DataForm& rule) {
  constexpr float kFrameSize = 56;
  const tClerkGrade material = rule.t_MaterialClerkGrade;
  const tClerkGrade result = gradeAbove(grade);
  // The clerk to promote has a frame of its own, so the material's count is written as one less
  // than the rule's: a count of 3 reads "x2".
  return inset(row({.gap = 8, .padding = {10, 6}}, gradeFrame(grade, kFrameSize),
                   gradeName(grade).width(104),
                   image(glyph("plus")).colored(color::kQuiet).size(20),
                   gradeFrame(material, kFrameSize),
                   column({},
                          row({.gap = 4}, gradeName(material),
                              label(font::kSmall,
                                    StringEx::Concat("x", rule.i_NeedMaterialUnitCount - 1))),
                          label(font::kCaption.sized(18), conditionName(rule.t_PromotionCondition)))
                       .grow(),
                   image(glyph("arrowRight")).colored(color::kAct).size(24),
                   gradeFrame(result, kFrameSize), gradeName(result).width(104)))
      .named(enumName(grade));
}

}  // namespace

// Binds the list, the button and the title to this page's fields while it builds them. The list is
// left empty for set_Content, and height beyond 880 scrolls, which keeps the reward button in view
// below it. The caption takes its amount from kRewardDiamonds, the constant the manager pays out,
// so the two can't differ.
Element infomationComponent::frame(Element&& root, const Action& close, const Action& reward) {
  Element page =
      column({.gap = 16}, scrollView(column({.gap = 6}).bind(&content)).maxHeight(880),
             textButton({.name = "Reward",
                         .tone = Tone::Go,
                         .text = StringEx::Format(informationText(InfomationManager::kRewardText),
                                                  InfomationManager::kRewardDiamonds),
                         .icon = icon("diaSmall"),
                         .onClick = reward,
                         .textSize = 26})
                 .size(400, 76)
                 .aligned(Align::Center)
                 .bind(&rewardBtn));
  return popup(std::move(root),
               {.titleLabel = &text_Title, .color = color::kHuman, .onClose = close, .width = 688},
               std::move(page));
}

void infomationComponent::onCreated() {
  set_InfomationTitle();
  set_Content();
}

void infomationComponent::active_Infomation_setinfoNum(int infoNum) {
  thisInfoNum = infoNum;
  check_infoRead_rewardBtnActive(thisInfoNum);
}

void infomationComponent::check_infoRead_rewardBtnActive(int infoNum) {
  // The flags must have been loaded by check_Initialize before a page opens, since `at` throws
  // when the list has no entry for it.
  rewardBtn->setShown(!hub().infoCheckData->list_Class_infoData.at(infoNum));
}

Element info_GachaPercent::build(const Action& close, const Action& reward) {
  Scripted<info_GachaPercent> self("DrawOdds");
  // `self->` is evaluated before the arguments, so the page is found before its root can be moved
  // from.
  return self->frame(std::move(self), close, reward);
}

void info_GachaPercent::set_InfomationTitle() {
  // The page's number is also the number of its title text.
  text_Title->setText(informationText(InfomationManager::kDrawOddsPage));
}

void info_GachaPercent::set_Content() {
  mount(*content, note(kOddsNoteText));
  // The lines keep the order of the table's rows.
  for (const auto& row : D_info_ClerkGachaPercent::rows())
    mount(*content, oddsLine(row.f_tClerkGrade(), row.f_fPercent()));
}

Element info_PromotionCondition::build(const Action& close, const Action& reward) {
  Scripted<info_PromotionCondition> self("PromotionRules");
  return self->frame(std::move(self), close, reward);
}

void info_PromotionCondition::set_InfomationTitle() {
  text_Title->setText(informationText(InfomationManager::kPromotionPage));
}

void info_PromotionCondition::set_Content() {
  mount(*content, note(kPromotionNoteText));
  // Read once, on creation, so the clerk data must hold its promotion rules before this page is
  // made.
  for (const auto& [grade, rule] : hub().clerkData->dic_Clerk_PromotionCondition) {
    // A grade without a promotion condition gets no line.
    if (rule.t_PromotionCondition != tPromotionCondition::none)
      mount(*content, ruleLine(grade, rule));
  }
}

}  // namespace farshore
