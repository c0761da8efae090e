/*
 * Folds a news item open, holds it and folds it away. Showing it starts the unfolding, while
 * set_NewsContent fills the text and starts the wait that ends in hiding.
 */
#include "office/dormant_news/news_ticker.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "office/dormant_news/story_data_component.hpp"

namespace farshore {
namespace {

constexpr Vec2 kFolded{1, 0};
constexpr float kFoldSeconds = 0.3F;
constexpr float kHoldSeconds = 5.5F;

}  // namespace

void farshoreNews::set_Localize() {
  Text_NewsTitle->setText(uiText(tUiCategory::ui3_SalesCategory, 2));
}

void farshoreNews::onShown() {
  node().bringToFront();
  node().scale = kFolded;
  atUiSpeed(tweenScale(node(), 1.F, kFoldSeconds));
}

void farshoreNews::set_NewsContent(const std::string& storyID) {
  if (const auto* story = hub().storyData->dic_StoryEventDatas.find(storyID)) {
    Text_NewsContent->setText(story->StoryContent);
  }
  // The wait runs from this call, and also for an unknown story, which leaves the former text
  // standing.
  delayedCall(node(), kHoldSeconds, [this] { set_ActiveFalseMotion(); });
}

void farshoreNews::set_ActiveFalseMotion() {
  // Hiding waits for the tween to end, or the fold would not be seen.
  atUiSpeed(tweenScale(node(), kFolded, kFoldSeconds)).onComplete([this] { set_ActiveFalse(); });
}

}  // namespace farshore
