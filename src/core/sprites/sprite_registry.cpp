/*
 * Builds the registry together with its ten holders and keeps it across scenes. At its start a
 * routine begins to poll the holders, and it sets isDataManagerLoad when all the awaited ones are
 * ready.
 */
#include "core/sprites/sprite_registry.hpp"

#include <algorithm>

#include "core/hub/carry.hpp"

namespace farshore {
namespace {

// The flag can thus rise up to about half a second after the last holder is ready.
constexpr float kPollSeconds = 0.5F;

}  // namespace

Element GraphicResourceManager::build() {
  Scripted<GraphicResourceManager> self("GraphicResourceManager");
  carry(self.node(), self->gr_KingdomBg, self->gr_CharacterParts, self->gr_SlotStyle,
        self->gr_ClerkIicon, self->gr_buttons, self->gr_icons, self->gr_storePrefab, self->gr_Item,
        self->gr_Clerk, self->gr_Office);
  return self;
}

void GraphicResourceManager::onCreated() { stage().keepAcrossScenes(node()); }

void GraphicResourceManager::onStarted() {
  readinessPoll_ = awaitHolders();
  readinessPoll_.start(*this);
}

bool GraphicResourceManager::holdersAreReady() const {
  // gr_Clerk and gr_Office are not awaited. GR_Clerk is no SpriteHolder and has no flag to ask
  // for.
  const std::initializer_list<const SpriteHolder*> awaited{
      gr_KingdomBg, gr_CharacterParts, gr_SlotStyle,   gr_ClerkIicon,
      gr_buttons,   gr_icons,          gr_storePrefab, gr_Item};
  return std::ranges::all_of(awaited, &SpriteHolder::isStartInitialize);
}

Routine GraphicResourceManager::awaitHolders() {
  while (!holdersAreReady()) co_await waitSeconds(kPollSeconds);
  isDataManagerLoad = true;
}

}  // namespace farshore
