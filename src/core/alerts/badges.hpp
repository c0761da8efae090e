#pragma once

#include <array>

#include "core/hub/object_singleton.hpp"

namespace farshore {

// A "!" mark, which pops in each time it is shown.
class aniExclamation : public Component {
 public:
  // A hidden badge for the top right corner of a button. The badge service finds it by its kind.
  static Element build(tExclamation kind);

 private:
  friend class exclamationManager;

  void onShown() override;

  tExclamation kind_ = tExclamation::FixedUi_OfficeBtn;
};

// Switches the "!" marks on and off. It does nothing before its first update.
class exclamationManager : public ObjectSingleton<exclamationManager> {
 public:
  // Takes charge of every badge below `root`.
  void gatherBadges(const Node& root);
  void set_Initialize();

  void swtich_On_Exclamation(tExclamation t);
  void swtich_Off_Exclamation(tExclamation t);
  // Raises the flag without showing the badge.
  void isTrue_Exclamation(tExclamation t);
  // Shows the badge if its flag is raised.
  void isExclamationCheck(tExclamation t);

 private:
  void onStarted() override { set_Initialize(); }
  void switchBadge(tExclamation kind, bool on);

  std::array<Image*, kEnumValues<tExclamation>.size()> Image_exclamation{};
  OrderedMap<tExclamation, Node*> dic_Exclamation;
  OrderedMap<tExclamation, bool> dic_isExclamationCheck;
  bool isInitialize = false;
};

}  // namespace farshore
