/*
 * Gives the first-run pages their texts and their button actions. Each page fills its labels from
 * the title screen's texts on creation and pops in when shown. Answers go to loginPopup, which
 * turns the pages, while the policy links open through the device service.
 */
#include "shop/first_run/pages.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/shortcuts.hpp"
#include "core/title/title_screen.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"
#include "platform/support/utf8.hpp"
#include "platform/ui/text_field.hpp"
#include "shop/first_run/first_run_pages.hpp"

namespace farshore {
namespace {

constexpr float kPopInSeconds = 0.5F;
constexpr std::size_t kLanguageCount = 3;
// Counted in UTF-16 units, not in bytes or visible characters.
constexpr std::size_t kLongestNickname = 12;

void write(Label& label, TitleText which) {
  label.setText(TitleSceneLoadManager::Instance().text(which));
}

// Characters above U+FFFF take two units. A Hangul syllable counts 1 although it fills three bytes
// of UTF-8, and an emoji such as U+1F600 counts 2, so six of those reach the limit of 12.
std::size_t utf16Length(std::string_view text) {
  std::size_t length = 0;
  for (const char32_t character : decodeUtf8(text)) length += character > 0xFFFF ? 2 : 1;
  return length;
}

}  // namespace

void FirstRunPage::onShown() { popIn(node(), kPopInSeconds); }

void choseLangUiElement::onCreated() {
  TitleSceneLoadManager& title = TitleSceneLoadManager::Instance();
  // The texts must be there before the first write, so they are opened here if the list is still
  // empty.
  if (title.list_mainSceneLocalize.empty()) title.OpenSceneLocalize();
  write(*text_LoginInfo, TitleText::ChooseLanguage);
  keepButtons(kLanguageCount);
}

// Hides buttons from position count onwards and never shows one again. A count of 3 hides only the
// spare; 2 hides the Japanese button too.
void choseLangUiElement::keepButtons(std::size_t count) {
  for (std::size_t i = count; i < btn_Lang.size(); ++i) btn_Lang.at(i)->hide();
}

void kbzqTermUiElement::onCreated() {
  write(*text_LoginInfo0, TitleText::TermsHeading);
  write(*text_LoginInfo1, TitleText::TermsText);
  write(*termsLink_, TitleText::TermsOfService);
  write(*privacyLink_, TitleText::PrivacyPolicy);
  write(*text_btnOk, TitleText::AcceptTerms);
}

void kbzqTermUiElement::btnClick_PrivacyPolicyUrl() {
  host().services.device().openLink(host().services.settings().links.privacyPolicy);
}

void kbzqTermUiElement::btnClick_ServicePolicyUrl() {
  host().services.device().openLink(host().services.settings().links.termsOfService);
}

void nickNameUiElement::onCreated() {
  write(*text_LoginInfo, TitleText::AskNickname);
  write(nickName->hint->get<Label>(), TitleText::NicknameHint);
  write(*text_btnConfirm, TitleText::ConfirmNickname);
}

void nickNameUiElement::onShown() {
  // The base call keeps the pop-in, which this override would otherwise replace.
  FirstRunPage::onShown();
  nickName->focus();
}

void nickNameUiElement::btnClick_ConfirmNickName() {
  const std::string typed = nickName->text();
  const std::size_t length = utf16Length(typed);
  logInfo("nickname length: " + std::to_string(length));
  // Lengths 1 to 12 go on to the next page. An empty field or a length of 13 raises the alert and
  // leaves the page open with the typed text.
  if (length >= 1 && length <= kLongestNickname) {
    loginPopup::Instance().set_NickName(typed);
  } else {
    TitleSceneLoadManager::Instance().active_Alert(alert::kBadNickname);
  }
  playEffect(tSoundEffect::btnUiSelect);
}

void loginUiElment::onCreated() { write(*text_LoginInfo, TitleText::LoginInformation); }

// Only closes this page: it does not call loginPopup, so no page is turned.
void loginUiElment::btnClick_ChooseLogin() {
  playEffect(tSoundEffect::btnUiSelect);
  hide();
}

}  // namespace farshore
