#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace farshore {

// The picture of the trade licence of a level; an empty sprite where there is none.
Sprite licencePicture(int level);

// The report's row of every trade licence that the player has bought.
class haveLicenseCom : public Component {
 public:
  static Element build();

  void set_License();

 protected:
  void onCreated() override;
  void onShown() override { set_License(); }

 private:
  static Element prefab_Image(Image** picture);

  Label* text_Title = nullptr;
  Node* tr_scrollViewContent = nullptr;
  Node* emptyNote_ = nullptr;
  std::vector<Image*> list_LicenseImage;
};

}  // namespace farshore
