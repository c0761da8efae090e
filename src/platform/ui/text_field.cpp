/*
 * Keeps committed text apart from the input method's composition, shows both joined after each
 * edit, and blinks the caret every update.
 */
#include "platform/ui/text_field.hpp"

#include "platform/support/utf8.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"

namespace platform {

void TextField::setText(std::string_view text) {
  text_.clear();
  insert(text);
}

void TextField::focus() { input().focus(*this); }

void TextField::insert(std::string_view typed) {
  std::u32string letters = decodeUtf8(text_) + decodeUtf8(typed);
  // Control characters go, line breaks included, so a paste stays on one line.
  std::erase_if(letters,
                [](char32_t code) { return code < 0x20 || (code >= 0x7f && code < 0xa0); });
  // The limit counts code points of old and new text together: with 23 of 24 there, typing two
  // keeps one.
  text_ = encodeUtf8(letters.substr(0, maxLength));
  compose({});
}

void TextField::compose(std::string_view composition) {
  composition_ = composition;
  refresh();
}

void TextField::eraseLast() {
  // While a syllable is unfinished, the key belongs to the input method.
  if (text_.empty() || !composition_.empty()) return;
  std::u32string letters = decodeUtf8(text_);
  letters.pop_back();
  text_ = encodeUtf8(letters);
  refresh();
}

void TextField::refresh() {
  label->setText(text());
  hint->setShown(text().empty());
  blink_ = 0;
}

void TextField::onUpdate(float frameTime) {
  blink_ = std::fmod(blink_ + frameTime, 1.F);
  // Lit for the first half of each second; an edit restarts it lit.
  caret->alpha = input().focusedField() == this && blink_ < 0.5F ? 1 : 0;
  const float height = sizeOf(label->node()).y;
  caret->position = {label->endOfText() + 2, height / 2};
}

}  // namespace platform
