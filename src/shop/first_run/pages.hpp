#pragma once

#include <array>

#include "core/prelude.hpp"

namespace platform {
class TextField;
}

namespace farshore {

// A page over the title screen. It takes its texts when it is first shown, so those that follow the
// language page speak the language just chosen.
class FirstRunPage : public Component {
 protected:
  void onShown() override;

  Label* text_LoginInfo = nullptr;
};

// Asks for the language of the game's texts.
class choseLangUiElement final : public FirstRunPage {
 public:
  static Element build();

  void set_Btn_IOS() { keepButtons(2); }

 private:
  void onCreated() override;
  void keepButtons(std::size_t count);

  // The fourth is a spare, for a language to come.
  std::array<Node*, 4> btn_Lang{};
};

// Asks the player to accept the terms of service and the privacy policy, and links to both.
class kbzqTermUiElement final : public FirstRunPage {
 public:
  static Element build();

  static void btnClick_PrivacyPolicyUrl();
  static void btnClick_ServicePolicyUrl();

 private:
  void onCreated() override;

  Label* text_LoginInfo0 = nullptr;
  Label* text_LoginInfo1 = nullptr;
  Label* text_btnOk = nullptr;
  Label* termsLink_ = nullptr;
  Label* privacyLink_ = nullptr;
};

// Asks for a nickname, which is taken exactly as it was typed.
class nickNameUiElement final : public FirstRunPage {
 public:
  static Element build();

  void btnClick_ConfirmNickName();

 private:
  void onCreated() override;
  void onShown() override;

  Label* text_btnConfirm = nullptr;
  TextField* nickName = nullptr;
};

// Says where progress is kept. It is no part of the present sequence of pages.
class loginUiElment final : public FirstRunPage {
 public:
  static Element build();

  void btnClick_ChooseLogin();

 private:
  void onCreated() override;
};

}  // namespace farshore
