/*
 * Builds the parts of all three looks into one cell and binds them to the fields that setLook
 * shows or hides. The name and effects sit inside the Select part, so they show only in the list,
 * while the one picture serves placed and listed relics alike.
 */
#include "office/relics/relic_cell.hpp"

#include "core/theme/widgets.hpp"
#include "office/relics/relic_look.hpp"

namespace farshore {

Element prefab_FSrelicSlot::build() {
  constexpr float kSide = 112;
  Scripted<prefab_FSrelicSlot> self("Relic");
  // The left padding of kSide + 10, here 122, keeps the text clear of the 112 wide picture that
  // stands at the start of the same cell.
  Element details = column({.padding = {kSide + 10, 0, 8, 0}, .justify = Align::Center},
                           text(&self->name_, font::kSmall).named("Name"),
                           text(&self->effects_, font::kCaption.sized(18)).named("Buffs"));
  Element count =
      tag(color::kInk, text(&self->text_ItemCount, font::kLight.sized(18)).named("Count"))
          .padding({8, 0})
          .bind(&self->countTag_);
  // The cell's height and the frame's width are both kSide, so the picture stays square even in a
  // wide entry.
  return self.height(kSide).with(
      inset(stack({}, image(glyph("plus")).colored(color::kQuiet).size(36).centered()))
          .named("Add")
          .onTap(self.call(&prefab_FSrelicSlot::btnClick_AddFsRelic))
          .bind(&self->Go_AddRelicBtn),
      inset(std::move(details))
          .named("Select")
          .onTap(self.call(&prefab_FSrelicSlot::btnClick_SelectRelic))
          .bind(&self->Go_SelectRelicBtn),
      relicFrame(&self->image_Item).width(kSide).aligned(Align::Start).bind(&self->GO_FsRelic),
      Element("Block")
          .backed(chrome("rounded"), color::kBackdrop.withAlpha(0.45F))
          .solid()
          .bind(&self->Go_Block),
      count.floating(Align::Start, Align::End),
      glyphButton("Remove", Tone::Stop, "minus",
                  self.call(&prefab_FSrelicSlot::btnClick_Fired_FsRelic), metrics::kLeastControl)
          .minSize(0, 0)
          .floating(Align::End, Align::Start, {4, -6})
          .bind(&self->Go_exitBtn));
}

}  // namespace farshore
