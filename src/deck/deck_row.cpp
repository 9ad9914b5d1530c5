/*
 * Lays the current deck out face down as a horizontal row across the table, and moves single cards
 * up out of that row and back. DeckRowPlaceOnTable fixes the row's anchor and top from the table
 * centre and the size of the card back. ShowDeckRow places every box there and reveals the boxes.
 * The raise and row tests compare a box's rounded top with the row top the caller passes.
 */
#include "deck/deck_row.h"

#include <algorithm>
#include <cmath>

#include "display/card_faces.h"
#include "display/card_pace.h"
#include "display/image_sets.h"
#include "display/sounds.h"
#include "display/spread_display.h"
#include "display/table_scene.h"
#include "platform/screen_units.h"
#include "session/app_context.h"
#include "session/run_control.h"

namespace quillory {
DeckRowPlace DeckRowPlaceOnTable(AppContext& context, TableScene& table) {
  ComputeTableMetrics(table);
  const QPixmap back = UprightBack(table, context.spread.Kind);
  const int n = WorkingDeckSize(context.spread);
  // For example, 78 cards with a 100-pixel back and a whole-number centre put the anchor at
  // centreX + 301, so box 1's left edge is at centreX − 401 and box 78's is at centreX + 292.
  return DeckRowPlace{RoundHalfEven(table.metrics().centreX + (kDeckRowStep * n - ShownSize(back).width()) / 2.0),
                      RoundHalfEven(table.metrics().centreY - ShownSize(back).height() / 2.0)};
}

QCoro::Task<> ShowDeckRow(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  Pacing& pacing = context.pacing();
  context.run.MotionBusy = true;
  ClearTable(context, table);
  const DeckRowPlace row = DeckRowPlaceOnTable(context, table);
  const QPixmap back = UprightBack(table, context.spread.Kind);
  const int n = WorkingDeckSize(context.spread);

  for (int i = 1; i <= n; ++i) {
    if (ticket.stopped()) {
      context.run.MotionBusy = false;
      co_return;
    }
    const int m = n + 1 - i;
    PictureBox* box = table.cardBox(m);
    box->hide();
    table.cardBox(i)->setPicture(back);
    box->moveTo(row.leftOf(m, n), row.top);
    // Each card lies over the one to its right, so only deck position 1 shows whole.
    table.bringToFront(box);
  }
  CardPace pace(context, table, n);
  for (int m = n; m >= 1; --m) {
    if (ticket.stopped()) {
      context.run.MotionBusy = false;
      co_return;
    }
    co_await pacing.yield();
    co_await pace.beat();
    co_await PlayEffectSound(context, 1, static_cast<int>(SoundMode::Wait));
    // Checked again after the sound, so a stop that arrives while the sound plays leaves this card
    // hidden.
    if (ticket.stopped()) {
      context.run.MotionBusy = false;
      co_return;
    }
    table.cardBox(m)->show();
  }
  context.run.MotionBusy = false;
}

void RaiseCard(TableScene& table, int k, int rowTop) {
  // Box numbers outside 1..kTarotCards are ignored.
  if (k < 1 || k > kTarotCards) return;
  PictureBox* box = table.cardBox(k);
  box->moveTo(box->left(), rowTop - kRaiseStep);
}

void LowerCard(TableScene& table, int k, int rowTop) {
  if (k < 1 || k > kTarotCards) return;
  PictureBox* box = table.cardBox(k);
  box->moveTo(box->left(), rowTop);
}

bool IsInRow(const TableScene& table, int k, int rowTop) {
  // Tops are rounded before the comparison, so a box a fraction of a pixel off the row still
  // counts as in it.
  return k >= 1 && k <= kTarotCards && RoundHalfEven(table.cardBox(k)->top()) == rowTop;
}

bool IsRaised(const TableScene& table, int k, int rowTop) {
  return k >= 1 && k <= kTarotCards && RoundHalfEven(table.cardBox(k)->top()) == rowTop - kRaiseStep;
}

}  // namespace quillory
