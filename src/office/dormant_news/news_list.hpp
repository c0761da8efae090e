#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace farshore {

// One dated story in the news list.
class newSlot : public Component {
 public:
  static Element build();

  std::string storyID;

  void set_NewsSlot(const std::string& MorvastelDate, tKingdomTribe t_Tribe,
                    const std::string& newsID);

 private:
  Label* text_Date = nullptr;
  Label* text_NewsContent = nullptr;
  Image* image_Trbe = nullptr;
};

// The news of the kingdoms, oldest first. No screen of the game holds it.
class newsComponent : public Component {
 public:
  static Element build();

  void set_localize();
  void set_Initialize();
  // The realm date with its weekday. Every month starts on the same one.
  static std::string return_Date(std::uint64_t dateLong);

 protected:
  void onStarted() override;
  void onShown() override;

 private:
  void addMissingRows();
  void fillRow(std::size_t index);

  Label* text_title = nullptr;
  Node* transform_ScrollContent = nullptr;
  std::function<Element()> prefab_newsSlot;
  std::vector<newSlot*> list_newsSlot;
  bool isInitialize = false;
};

}  // namespace farshore
