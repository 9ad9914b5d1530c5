/*
 * Draws the bevels of the spread strip's and the menu bar's buttons through DrawBarFrame, and
 * keeps the menu bar's start button's caption and look. The start button's two look changes always
 * set its colours but draw its bevel only while MenuRow is 0, so the colours are already right
 * when that row is shown again.
 */
#include "display/bar_buttons.h"

#include "display/colour_settings.h"
#include "display/control_look.h"
#include "display/table_scene.h"
#include "session/app_context.h"

namespace quillory {
void DrawStripButton(AppContext& context, TableScene& table, int slot, bool pressed) {
  DrawBarFrame(context.messages, table.strip(), table.stripButton(slot),
               pressed ? FrameState::Sunken : FrameState::Raised, false);
}

void DrawMenuButton(AppContext& context, TableScene& table, int button, bool pressed) {
  DrawBarFrame(context.messages, table.menuBar(), table.menuButton(button),
               pressed ? FrameState::Sunken : FrameState::Raised, false);
}

void SetStartCaption(TableScene& table, const QString& caption) {
  table.menuButton(kStartButtonIndex)->setCaption(caption);
}

QString StartCaption(const TableScene& table) { return table.menuButton(kStartButtonIndex)->caption(); }

void ShowStartButtonTaken(AppContext& context, TableScene& table) {
  ShowButtonSelected(context, *table.menuButton(kStartButtonIndex));
  // Only the colours change while another row is shown; drawing the bevel then is skipped.
  if (context.state.MenuRow == 0) DrawMenuButton(context, table, kStartButtonIndex, true);
}

void ShowStartButtonReady(AppContext& context, TableScene& table) {
  ShowButtonNormal(context, *table.menuButton(kStartButtonIndex));
  if (context.state.MenuRow == 0) DrawMenuButton(context, table, kStartButtonIndex, false);
}

}  // namespace quillory
