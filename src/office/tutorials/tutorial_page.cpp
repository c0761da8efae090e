/*
 * Fills a page's labels from one string: "Title@Speech" sets both, while a text without "@" sets
 * the title and leaves the speech as it was.
 */
#include "office/tutorials/tutorial_page.hpp"

#include "core/text/string_ex.hpp"
#include "platform/support/split.hpp"

namespace farshore {

void tutorialSlot::set_Slot(const std::string& textContext) {
  const std::vector<std::string> parts = split(textContext, '@');
  for (std::size_t i = 0; i < std::min(parts.size(), list_TutorialText.size()); ++i) {
    list_TutorialText.at(i)->setText(withLineBreaks(parts[i]));
  }
}

}  // namespace farshore
