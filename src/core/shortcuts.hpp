#pragma once

// Short ways to the services that nearly every screen uses.

#include <functional>
#include <string>

#include "core/prelude.hpp"
#include "platform/support/random.hpp"
#include "tables/language.hpp"

namespace farshore {

class DataManager;
class GraphicResourceManager;

DataManager& hub();
GraphicResourceManager& sprites();
Random& chance();
Language language();
bool ownsNoAds();

// The picture of any goods, licence, visa or relic.
const Sprite& itemPicture(int itemID);

// An interface text in the chosen language, with its line breaks in place.
std::string uiText(tUiCategory category, int number);

void playEffect(tSoundEffect effect);
// Raises a dark alert on the HUD, with an icon if one is given.
void raiseAlert(int number, const Sprite& icon = {});

// Makes a tween keep its pace during the world speed-up.
Tween atUiSpeed(const Tween& tween);
// Grows the object from nothing to its full size. It does so while the game is paused, too.
Tween popIn(Node& node, float seconds, Ease ease = Ease::OutBack);

// Writes the seven day-end files, in their order, as one commit with whatever `alsoSave` syncs,
// and says whether they are on disk. Play never writes one of the seven without the rest.
bool saveProgress(const std::function<void()>& alsoSave = {});

}  // namespace farshore
