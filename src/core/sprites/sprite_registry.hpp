/*
 * Declares the single object through which screens reach the sprite holders.
 */
#pragma once

#include "core/hub/object_singleton.hpp"
#include "core/sprites/catalogue_sprites.hpp"
#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/world_sprites.hpp"

namespace farshore {

// Holds, for the whole run, the pictures that screens choose among by key.
class GraphicResourceManager : public ObjectSingleton<GraphicResourceManager> {
 public:
  static Element build();

  // holdersAreReady dereferences the awaited pointers without a check, so create the registry
  // through build() and not on its own.
  GR_KingdomBgComponent* gr_KingdomBg = nullptr;
  GR_CharactersParts* gr_CharacterParts = nullptr;
  GR_SlotStyleComponent* gr_SlotStyle = nullptr;
  GR_ClerkIcon* gr_ClerkIicon = nullptr;
  GR_Buttons* gr_buttons = nullptr;
  GR_Icons* gr_icons = nullptr;
  GR_storePrefab* gr_storePrefab = nullptr;
  GR_Item* gr_Item = nullptr;
  // Its map stays empty until set_ClerkSprite is called, and isDataManagerLoad does not tell
  // whether that has happened.
  GR_Clerk* gr_Clerk = nullptr;
  GR_Office* gr_Office = nullptr;
  // Goes from false to true once and is not reset here.
  bool isDataManagerLoad = false;

 private:
  void onCreated() override;
  void onStarted() override;

  bool holdersAreReady() const;
  Routine awaitHolders();

  Routine readinessPoll_;
};

}  // namespace farshore
