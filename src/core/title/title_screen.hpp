#pragma once

#include <string>
#include <vector>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class alertComponent;

// The title scene's texts, by their row in the table.
enum class TitleText {
  LineA,
  LineB,
  TermsHeading,
  TermsText,
  ChooseLanguage,
  AskNickname,
  ConfirmNickname,
  LoginInformation,
  LoadingData,
  LoadingScene,
  AcceptTerms,
  TermsOfService,
  PrivacyPolicy,
  NicknameHint,  // Stays last: mainSceneLocalize.tsv needs a row for each of these.
};
inline constexpr int kTitleTextCount = static_cast<int>(TitleText::NicknameHint) + 1;

// The title screen. It waits for the data and the pictures, then loads the main scene behind a bar.
class TitleSceneLoadManager final : public ObjectSingleton<TitleSceneLoadManager> {
 public:
  // A top object with the whole title canvas: picture, bar, first-run pages and alert.
  static Element build();

  std::vector<std::string> list_mainSceneLocalize;
  const std::string& text(TitleText which) const;

  void check_IsInitialzied();
  void OpenSceneLocalize();
  void reload_LocalizeData(int choseLanguageNum);

  void active_Alert(int alertMessageNum, bool isIntIndex = false, int intIndex = 0,
                    bool isSpriteIndex = false, const Sprite& spriteIndex = {});
  void active_Alert_ForcedOffApp(int alertMessageNum);

 protected:
  void onCreated() override { check_IsInitialzied(); }
  void onStarted() override;

 private:
  void OpeningLocalizeDataRead_Android();
  void localize_Title();
  void set_Version();
  Routine awaitReadiness();
  Routine loadNextScene();

  Label* text_Version = nullptr;
  alertComponent* com_Alert = nullptr;
  Image* image_LoadingBar = nullptr;
  Label* Text_TitleA = nullptr;
  Label* Text_TitleB = nullptr;
  Label* Text_nowLoadContent = nullptr;
  TitleText loadingCaption_ = TitleText::LoadingData;
  bool isInitialized = false;
  bool quitting_ = false;
};

}  // namespace farshore
