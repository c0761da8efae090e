/*
 * Builds the node trees of the first-run pages. Each build() creates the page's component, passes
 * the addresses of its label fields to the widgets that fill them, and wraps the question and the
 * answer in the shared frame of page(). The labels are made without text, which the page writes
 * once it is created. Buttons call either the page's own handler or loginPopup directly.
 */
#include "core/theme/widgets.hpp"
#include "platform/ui/text_field.hpp"
#include "shop/first_run/first_run_pages.hpp"
#include "shop/first_run/pages.hpp"
#include "tables/language.hpp"

namespace farshore {
namespace {

constexpr float kButtonHeight = 80;
constexpr float kButtonTextSize = 30;
// The pages stand between the title's heading and its loading bar.
constexpr Insets kClearOfTitle{0, 480, 0, 130};

// The old merchant asks, and the player answers below.
Element page(Element&& root, Element question, Element answer) {
  // The portrait keeps a fixed size, and the question takes the rest of the row's width.
  Element asking = row({.gap = 14}, image(screenArt("guide")).size(150, 180),
                       inset(std::move(question)).padding(20).minSize(0, 120).grow());
  // Pages start hidden, so mounting them all at once shows none; loginPopup then shows one at a
  // time.
  return root.hidden()
      .width(620)
      .margin(kClearOfTitle)
      .centered()
      .with(framed(column({.gap = 18, .padding = 34}, std::move(asking), std::move(answer))));
}

// The caller's pointer receives the label, through which the page later sets the text. A page that
// skipped this would write through a null pointer.
Element question(Label** reference) {
  return text(reference, font::kHeading.wrapping().centered()).named("Question");
}

Element nextButton(Label** label, Action onClick) {
  return textButton({.name = "Next",
                     .label = label,
                     .onClick = std::move(onClick),
                     .textSize = kButtonTextSize})
      .height(kButtonHeight);
}

// The name is passed in as fixed text, written in the language itself, so that players can find
// their own before any language is chosen. The click hands the enum's number to btn_ChoseLan,
// which reloads the texts and turns the page.
Element languageButton(std::string name, std::string ownName, Tone tone, Language language) {
  return textButton(
             {.name = std::move(name),
              .tone = tone,
              .text = std::move(ownName),
              .onClick =
                  [language] { loginPopup::Instance().btn_ChoseLan(static_cast<int>(language)); },
              .textSize = kButtonTextSize})
      .height(kButtonHeight);
}

Element linkButton(std::string name, Label** label, Action onClick) {
  // The label grows to fill the row, which pushes the arrow to the right edge.
  return button(std::move(name), Tone::Plain, std::move(onClick),
                row({.gap = 12, .padding = {8, 0}}, image(icon("book")).size(40),
                    text(label).grow(), image(glyph("right")).colored(color::kQuiet).size(22)))
      .height(72);
}

}  // namespace

Element choseLangUiElement::build() {
  Scripted<choseLangUiElement> self("LanguagePage");
  // References into the button array, in the order in which keepButtons counts. It hides from the
  // end, so the spare goes first and Japanese next; reordering these names would change which
  // languages disappear.
  auto& [korean, english, japanese, spare] = self->btn_Lang;
  return page(
      std::move(self), question(&self->text_LoginInfo),
      column({.gap = 12},
             languageButton("Korean", "한국어", Tone::Human, Language::Korean).bind(&korean),
             languageButton("English", "English", Tone::Elf, Language::English).bind(&english),
             languageButton("Japanese", "日本語", Tone::Orc, Language::Japanese).bind(&japanese),
             textButton({.name = "Spare", .tone = Tone::Farshore}).bind(&spare)));
}

Element kbzqTermUiElement::build() {
  Scripted<kbzqTermUiElement> self("TermsPage");
  return page(std::move(self),
              column({.gap = 8, .justify = Align::Center}, question(&self->text_LoginInfo0),
                     text(&self->text_LoginInfo1, font::kParagraph.centered())),
              column({.gap = 12}, linkButton("Terms", &self->termsLink_, btnClick_ServicePolicyUrl),
                     linkButton("Privacy", &self->privacyLink_, btnClick_PrivacyPolicyUrl),
                     nextButton(&self->text_btnOk, [] {
                       // Accepting is the only button here that turns the page. The two links open
                       // a document and leave the page where it is.
                       loginPopup::Instance().btnClick_NexPAage();
                     }).margin({0, 8, 0, 0})));
}

Element nickNameUiElement::build() {
  Scripted<nickNameUiElement> self("NicknamePage");
  // One action serves both the button and the field's submit, so either way of confirming goes
  // through the same length check.
  const Action confirm = self.call(&nickNameUiElement::btnClick_ConfirmNickName);
  // The field is built ahead of the page because bind() fills nickName, which the next line
  // already uses.
  Element field = textField("Field", "").bind(&self->nickName);
  self->nickName->onSubmit = confirm;
  return page(std::move(self), question(&self->text_LoginInfo),
              column({.gap = 18}, std::move(field), nextButton(&self->text_btnConfirm, confirm)));
}

Element loginUiElment::build() {
  // This button shows a check mark instead of text, so the question is the only label that the
  // page has to fill.
  Scripted<loginUiElment> self("InformationPage");
  return page(std::move(self), question(&self->text_LoginInfo),
              glyphButton("Next", Tone::Act, "check",
                          self.call(&loginUiElment::btnClick_ChooseLogin), kButtonHeight)
                  .aligned(Align::Center));
}

}  // namespace farshore
