#include "office/relics/relic_cell.hpp"

#include "core/theme/widgets.hpp"
#include "office/relics/relic_look.hpp"

namespace farshore {

Element prefab_FSrelicSlot::build() {
  Scripted<prefab_FSrelicSlot> self("Relic");
  return self.height(112).with(
      inset(stack({}, image(glyph("plus")).colored(color::kQuiet).size(36).centered()))
          .named("Add")
          .onTap(self.call(&prefab_FSrelicSlot::btnClick_AddFsRelic))
          .bind(&self->Go_AddRelicBtn),
      relicFrame(&self->image_Item).bind(&self->GO_FsRelic),
      tapArea(self.call(&prefab_FSrelicSlot::btnClick_SelectRelic))
          .named("Select")
          .bind(&self->Go_SelectRelicBtn),
      Element("Block").backed(chrome("rounded"), color::kBackdrop).solid().bind(&self->Go_Block),
      text(&self->text_ItemCount, font::kOutlined.sized(22))
          .named("Count")
          .floating(Align::End, Align::End, {-8, -4}),
      glyphButton("Remove", Tone::Stop, "minus",
                  self.call(&prefab_FSrelicSlot::btnClick_Fired_FsRelic), metrics::kLeastControl)
          .minSize(0, 0)
          .floating(Align::End, Align::Start, {8, -6})
          .bind(&self->Go_exitBtn));
}

}  // namespace farshore
