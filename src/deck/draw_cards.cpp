/*
 * Draws cards from the working deck into the spread's positions through four interactive
 * operations: a stepping walk from a clicked start, cards raised by the user in order, random
 * picks, and the significator choice. Each operation shows the deck row and waits for the user,
 * either through WaitForUserUntil or through pacing waits. It then fills SlotCard, SlotOrientation
 * and SlotSource in the shared DeckState and gathers the drawn cards to the table centre. When the
 * user's choice is missing or incomplete, DrawWalk with kDefaultDrawStep fills the positions
 * instead. Every operation holds a RunTicket and returns as soon as the run is stopped, and an
 * OperationTidy resets its mode flags.
 */
#include "deck/draw_cards.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "datafiles/card_kind.h"
#include "deck/deck_row.h"
#include "deck/operation_labels.h"
#include "deck/operation_tidy.h"
#include "deck/proceed.h"
#include "display/bar_buttons.h"
#include "display/card_faces.h"
#include "display/card_pace.h"
#include "display/control_look.h"
#include "display/image_sets.h"
#include "display/sounds.h"
#include "display/spread_display.h"
#include "display/table_notes.h"
#include "display/table_scene.h"
#include "platform/clock.h"
#include "platform/screen_units.h"
#include "session/app_context.h"
#include "session/run_control.h"

namespace quillory {
namespace {

QString ChooseCardHint() { return QCoreApplication::translate("DeckOperations", "カード選択"); }
//: The button that picks the cards at random.
QString SelectCaption() { return QCoreApplication::translate("DeckOperations", "　選択　"); }
constexpr int kHintAboveRow = 20;
constexpr int kHintAboveRaisedRow = 50;
constexpr int kButtonBelowRow = 20;
constexpr auto kWaitForSound = static_cast<int>(SoundMode::Wait);

// Clamped to 0..kMaxPositions, so the loops over positions stay inside the slot arrays even when
// the spread holds an out-of-range count.
int PositionCount(const AppContext& context) { return std::clamp<int>(context.spread.PositionCount, 0, kMaxPositions); }

// Where the drawn cards gather: the upright back centred on the table.
QPoint GatheringPoint(AppContext& context, TableScene& table) {
  // The metrics are computed first so that centreX and centreY match the current table. For
  // example, with centreX 400 and a back shown 100 wide, x is 400 - 50 = 350.
  ComputeTableMetrics(table);
  const QPixmap back = UprightBack(table, context.spread.Kind);
  return QPoint(RoundHalfEven(table.metrics().centreX - ShownSize(back).width() / 2.0),
                RoundHalfEven(table.metrics().centreY - ShownSize(back).height() / 2.0));
}

// Raises the drawn cards SlotSource[1..PositionCount] one after another.
QCoro::Task<> RaiseDrawnCards(AppContext& context, TableScene& table, int rowTop, bool yieldEach) {
  // SlotSource[i] is the deck position that position i was drawn from, and so the card box to
  // raise. With yieldEach set, events are processed before each raise.
  const RunTicket ticket(context.run);
  CardPace cards(context, table, PositionCount(context));
  for (int i = 1; i <= PositionCount(context); ++i) {
    if (ticket.stopped()) co_return;
    if (yieldEach) co_await context.pacing().yield();
    RaiseCard(table, context.deck.SlotSource[i], rowTop);
    co_await cards.beat();
  }
}

// Only cards that are raised move. Callers use this before a fallback walk so that the walk's own
// raises start from a flat row.
void LowerRow(AppContext& context, TableScene& table, int rowTop) {
  for (int k = 1; k <= WorkingDeckSize(context.spread); ++k) {
    if (IsRaised(table, k, rowTop)) LowerCard(table, k, rowTop);
  }
}

// The row goes and the drawn cards fly face down to the table centre.
QCoro::Task<> GatherDrawnCards(AppContext& context, TableScene& table, int rowTop, bool soundWhenStill) {
  // Runs in two modes. With card motion off, the whole row simply disappears at the row's pace.
  // With motion on, the row disappears, the raised drawn cards drop back into it, and then each
  // drawn card glides to GatheringPoint.
  const RunTicket ticket(context.run);
  Pacing& pacing = context.pacing();
  const int n = WorkingDeckSize(context.spread);
  const QPoint target = GatheringPoint(context, table);
  CardPace row(context, table, n);
  // Without motion, every box of the row is hidden, the drawn ones included. A sound plays only
  // when the caller asks for it.
  if (context.settings.ShowCardMotion != 1) {
    for (int j = 1; j <= n; ++j) {
      if (ticket.stopped()) co_return;
      co_await pacing.yield();
      co_await row.beat();
      if (soundWhenStill) co_await PlayEffectSound(context, 2, kWaitForSound);
      table.cardBox(j)->hide();
    }
    co_return;
  }
  // While MotionBusy is set, SignalProceed refuses. A break out of either loop below still reaches
  // land and clears the flag; a co_return leaves it to the OperationTidy.
  context.run.MotionBusy = true;
  for (int j = 1; j <= n; ++j) {
    if (ticket.stopped()) break;
    co_await pacing.yield();
    co_await row.beat();
    co_await PlayEffectSound(context, 2, kWaitForSound);
    // Cards still in the row vanish, while raised drawn cards are lowered so that their glide
    // starts from the row.
    if (IsInRow(table, j, rowTop)) {
      table.cardBox(j)->hide();
    } else if (IsRaised(table, j, rowTop)) {
      LowerCard(table, j, rowTop);
    }
  }
  CardPace drawn(context, table, PositionCount(context));
  for (int i = 1; i <= PositionCount(context) && !ticket.stopped(); ++i) {
    co_await pacing.yield();
    const int box = context.deck.SlotSource[i];
    // Entries outside 1..kTarotCards, such as 0 for none, are skipped so that cardBox is only
    // asked for a real box.
    if (box < 1 || box > kTarotCards) continue;
    if (!drawn.written()) co_await drawn.beat();
    // Each glide is brought to the front, so the last card drawn lies on top of the pile.
    table.bringToFront(table.cardBox(box));
    co_await drawn.glide(box, target);
    if (ticket.stopped()) break;
    co_await PlayEffectSound(context, 2, kWaitForSound);
  }
  co_await drawn.land();
  context.run.MotionBusy = false;
}

}  // namespace

// Visits positions step apart with wrap-around and fills slots 1..n in visiting order. With n 78
// and step 7, it takes 7, 14, ..., 77, then 84 - 78 = 6, 13, and so on. A position already taken
// moves b on by one per pass (n wraps to 1) until a free one is found, so every card is taken
// exactly once. A step larger than n is reduced by n once per pass.
QCoro::Task<> DrawWalk(AppContext& context, int step) {
  const RunTicket ticket(context.run);
  DeckState& deck = context.deck;
  const int n = WorkingDeckSize(context.spread);
  std::array<bool, kTarotCards + 1> taken{};
  int i = 0;
  int b = step;
  while (i < n) {
    co_await context.pacing().yield();
    if (ticket.stopped()) co_return;
    if (b > n) b -= n;
    if (b == 0) b = 1;
    if (b >= 1 && b <= n && taken[b]) b = b == n ? 1 : b + 1;
    if (b >= 1 && b <= n && !taken[b]) {
      ++i;
      deck.SlotCard[i] = deck.DeckOrder[b];
      deck.SlotOrientation[i] = deck.DeckOrientation[b];
      deck.SlotSource[i] = static_cast<qint16>(b);
      taken[b] = true;
      b += step;
    }
  }
}

QCoro::Task<> DrawAtInterval(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  DeckModes& modes = context.modes;
  // The flags are cleared before the row appears, so an earlier click cannot end the coming wait.
  modes.Interval.active = false;
  modes.Interval.given = false;
  // Used only if the operation ends early: the step falls back to kDefaultDrawStep and the
  // interval mode is switched off.
  OperationTidy abandoned(ticket, [&] {
    modes.ClickedBox = kDefaultDrawStep;
    context.run.MotionBusy = false;
    modes.Interval.active = false;
    modes.Interval.given = false;
  });
  co_await ShowDeckRow(context, table);
  if (ticket.stopped()) co_return;
  const int rowTop = DeckRowPlaceOnTable(context, table).top;
  ShowOperationName(context, table, QCoreApplication::translate("DeckOperations", "等間隔でカードを引く"));
  ShowCentredAt(table, *table.selectedNumber(), ChooseCardHint(), rowTop - kHintAboveRow);

  modes.Interval.active = true;
  modes.ClickedBox = 0;
  ClickGuidance guidance(context, table, ClickWait::ChooseStartCard);
  // Ends when Interval.given turns true, whether from a card click or from EndOperationWaits. It
  // is false only when the run was stopped.
  const bool chosen = co_await WaitForUserUntil(context, ticket, [&modes] { return modes.Interval.given; });
  guidance.hide();
  if (!chosen) co_return;
  ShowStartButtonTaken(context, table);

  // The step is the clicked box number. A proceed without a click leaves ClickedBox at 0, so the
  // else branch walks by the default step.
  const int a = modes.ClickedBox;
  if (a != 0) {
    co_await DrawWalk(context, a);
    if (ticket.stopped()) co_return;
    // The deck itself now lies in the order drawn.
    DeckState& deck = context.deck;
    // DrawWalk filled all n slots, so the whole working deck is rewritten in drawn order. The
    // default branch leaves DeckOrder as it was.
    for (int k = 1; k <= WorkingDeckSize(context.spread); ++k) {
      deck.DeckOrder[k] = deck.SlotCard[k];
      deck.DeckOrientation[k] = deck.SlotOrientation[k];
    }
    co_await RaiseDrawnCards(context, table, rowTop, true);
  } else {
    modes.ClickedBox = kDefaultDrawStep;
    co_await DrawWalk(context, kDefaultDrawStep);
    co_await RaiseDrawnCards(context, table, rowTop, false);
  }
  if (ticket.stopped()) co_return;
  HideHint(table);
  HideOperationName(table);
  co_await GatherDrawnCards(context, table, rowTop, false);
  if (ticket.stopped()) co_return;
  // After a normal end, the tidy is dismissed and the flags are reset here instead.
  abandoned.dismiss();
  modes.Interval.active = false;
  modes.Interval.given = false;
}

QCoro::Task<> DrawAtChosenPositions(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  DeckModes& modes = context.modes;
  // The tidy is never dismissed, so unless a newer run supersedes this one, the Chosen flags and
  // the list are cleared on every end, including a normal one.
  const OperationTidy tidy(ticket, [&] {
    modes.Chosen.active = false;
    modes.Chosen.given = false;
    modes.ChosenList.fill(0);
    context.run.MotionBusy = false;
  });
  modes.ChosenList.fill(0);
  modes.Chosen.active = true;
  co_await ShowDeckRow(context, table);
  if (ticket.stopped()) co_return;
  const int rowTop = DeckRowPlaceOnTable(context, table).top;
  ShowOperationName(context, table, QCoreApplication::translate("DeckOperations", "任意の位置のカードを引く"));
  ShowCentredAt(table, *table.selectedNumber(), ChooseCardHint(), rowTop - kHintAboveRaisedRow);
  modes.ClickedBox = 0;
  modes.Chosen.done = false;
  modes.ChosenCount = 0;
  modes.Chosen.given = false;

  const int positions = PositionCount(context);
  ClickGuidance guidance(context, table, ClickWait::ChooseCards);
  // Chosen.done ends the loop; EndOperationWaits sets it. A wake without a fresh, valid card click
  // changes nothing.
  while (!modes.Chosen.done) {
    co_await context.pacing().waitForUser();
    if (ticket.stopped()) co_return;
    const int g = modes.ClickedBox;
    if (!modes.Chosen.given || g < 1 || g > WorkingDeckSize(context.spread)) continue;
    // A card in the row is appended to ChosenList in click order. A raised card is lowered and
    // removed.
    if (IsInRow(table, g, rowTop)) {
      // With every position chosen a further card is not taken.
      if (modes.ChosenCount < positions) {
        RaiseCard(table, g, rowTop);
        modes.Chosen.given = false;
        modes.ChosenCount = static_cast<qint16>(modes.ChosenCount + 1);
        modes.ChosenList[modes.ChosenCount] = static_cast<qint16>(g);
      }
    } else if (IsRaised(table, g, rowTop)) {
      LowerCard(table, g, rowTop);
      modes.Chosen.given = false;
      // Removal keeps the order. For example, list 5, 12, 30 with count 3 and 12 lowered: rotate
      // gives 5, 30, 12, the last entry is zeroed, and the count becomes 2.
      auto* end = modes.ChosenList.begin() + modes.ChosenCount + 1;
      auto* found = std::find(modes.ChosenList.begin() + 1, end, static_cast<qint16>(g));
      if (found != end) {
        std::rotate(found, found + 1, end);
        *(end - 1) = 0;
        modes.ChosenCount = static_cast<qint16>(modes.ChosenCount - 1);
      }
    }
  }
  guidance.hide();
  ShowStartButtonTaken(context, table);

  DeckState& deck = context.deck;
  // Only an exactly full choice is used, with the slots following click order. Anything less
  // flattens the row and falls back to the default walk.
  if (modes.ChosenCount == positions) {
    for (int k = 1; k <= positions; ++k) {
      const int source = modes.ChosenList[k];
      deck.SlotSource[k] = static_cast<qint16>(source);
      deck.SlotCard[k] = deck.DeckOrder[source];
      deck.SlotOrientation[k] = deck.DeckOrientation[source];
    }
  } else {
    LowerRow(context, table, rowTop);
    modes.ClickedBox = kDefaultDrawStep;
    co_await DrawWalk(context, kDefaultDrawStep);
    co_await RaiseDrawnCards(context, table, rowTop, false);
  }
  if (ticket.stopped()) co_return;
  HideHint(table);
  HideOperationName(table);
  co_await GatherDrawnCards(context, table, rowTop, true);
}

QCoro::Task<> DrawAtRandom(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  DeckModes& modes = context.modes;
  Pacing& pacing = context.pacing();
  // As in DrawAtChosenPositions, this tidy is never dismissed and runs on every unsuperseded end.
  const OperationTidy tidy(ticket, [&] {
    modes.Random.active = false;
    modes.Random.given = false;
    modes.Random.done = false;
    context.run.MotionBusy = false;
  });
  std::array<qint16, kTarotCards + 1> available{};
  modes.Random.active = true;
  co_await ShowDeckRow(context, table);
  if (ticket.stopped()) co_return;
  const int rowTop = DeckRowPlaceOnTable(context, table).top;
  ShowOperationName(context, table, QCoreApplication::translate("DeckOperations", "乱数でカードを引く"));
  TableLabel* button = table.selectButton();
  const PictureBox* first = table.cardBox(1);
  // The select button is centred kButtonBelowRow pixels below the first card box.
  ShowCentredAt(table, *button, SelectCaption(), first->top() + first->height() + kButtonBelowRow);
  DrawTableFrame(context.messages, table, button, FrameState::Raised, false);

  const int n = WorkingDeckSize(context.spread);
  const int positions = PositionCount(context);
  modes.Random.done = false;
  while (!modes.Random.done) {
    modes.Random.given = false;
    ClickGuidance guidance(context, table, ClickWait::DrawAtRandom);
    const bool pressed = co_await WaitForUserUntil(context, ticket, [&modes] { return modes.Random.given; });
    guidance.hide();
    if (!pressed) co_return;
    // Each press while the mode is active makes all n cards available again and flattens the row,
    // so every press starts a fresh selection. After a proceed, EndOperationWaits has cleared
    // active and set done, so that press starts no selection and the outer loop ends.
    if (modes.Random.active) {
      for (int i = 1; i <= n; ++i) available[i] = static_cast<qint16>(i);
      LowerRow(context, table, rowTop);
    }
    std::array<int, kTarotCards + 1> picks{};
    int picked = 0;
    while (picked < positions && modes.Random.active) {
      co_await pacing.yield();
      if (ticket.stopped()) co_return;
      if (!modes.Random.active) break;
      // Each value comes from the generator freshly seeded by the clock.
      std::array<int, 10> values{};
      // Ten candidates are drawn, each right after reseeding from the clock. A further draw picks
      // one of them, its index clamped to 1..10.
      for (int& value : values) {
        context.random.reseed(PreciseSecondsSinceMidnight());
        value = context.random.nextInRange(n);
      }
      const int a = values[static_cast<size_t>(std::clamp(context.random.nextInRange(10), 1, 10) - 1)];
      // A candidate outside 1..n or already picked counts as a miss, and the loop tries again
      // until positions cards are picked or the mode ends.
      if (a >= 1 && a <= n && available[a] != 0) {
        ++picked;
        picks[picked] = available[a];
        available[a] = 0;
      }
      if (picked > 0) RaiseCard(table, picks[picked], rowTop);
      co_await PlayEffectSound(context, 1, kWaitForSound);
    }
  }
  ShowStartButtonTaken(context, table);
  table.surface()->eraseDrawings();

  // Raised cards fill the slots from left to right by deck position. Only the first kMaxPositions
  // are written, but b counts them all.
  DeckState& deck = context.deck;
  int b = 1;
  for (int i = 1; i <= n; ++i) {
    if (!IsRaised(table, i, rowTop)) continue;
    if (b <= kMaxPositions) {
      deck.SlotCard[b] = deck.DeckOrder[i];
      deck.SlotOrientation[b] = deck.DeckOrientation[i];
      deck.SlotSource[b] = static_cast<qint16>(i);
    }
    ++b;
  }
  // Any count other than the spread's positions discards the selection. This includes 0 when the
  // select button was never pressed. The default walk then draws instead.
  if (b - 1 != positions) {
    LowerRow(context, table, rowTop);
    co_await DrawWalk(context, kDefaultDrawStep);
    co_await RaiseDrawnCards(context, table, rowTop, false);
  }
  if (ticket.stopped()) co_return;
  button->setCaption(QString());
  button->hide();
  HideOperationName(table);
  table.surface()->eraseDrawings();
  co_await GatherDrawnCards(context, table, rowTop, true);
}

// Lays out the full kind face down, lets the user click one card to become the significator, then
// clears the row and sends that card to the centre.
QCoro::Task<> SelectSignificator(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  DeckModes& modes = context.modes;
  AppState& state = context.state;
  OperationTidy abandoned(ticket, [&] {
    modes.Significator.active = false;
    modes.Significator.given = true;
    modes.ClickedBox = 0;
    context.run.MotionBusy = false;
  });
  modes.Significator.active = true;
  const int n = IsRune(context.spread.Kind) ? kRuneCards : kTarotCards;
  ClearTable(context, table);
  ComputeTableMetrics(table);

  // Box k stands for card k; the row is measured by the tarot back whatever the kind.
  const QPixmap tarotBack = UprightBack(table, 0);
  const QPixmap back = UprightBack(table, context.spread.Kind);
  // Box m sits at anchor - kDeckRowStep*(n + 1 - m), so box 1 is leftmost. For example, with
  // centreX 400, step 10, n 78 and a width of 100, the anchor is 400 + (780 - 100)/2 = 740. Box 78
  // then sits at 730 and box 1 at -40.
  const int anchor = RoundHalfEven(table.metrics().centreX + (kDeckRowStep * n - ShownSize(tarotBack).width()) / 2.0);
  const int rowTop = RoundHalfEven(table.metrics().centreY - ShownSize(tarotBack).height() / 2.0);
  for (int i = 1; i <= n; ++i) {
    const int m = n + 1 - i;
    table.cardBox(m)->hide();
    table.cardBox(i)->setPicture(back);
    table.cardBox(m)->moveTo(anchor - kDeckRowStep * i, rowTop);
    table.bringToFront(table.cardBox(m));
  }
  {
    CardPace cards(context, table, n);
    // Cards appear from n down to 1. The card lying in the meaning card slot stays hidden while
    // MeaningCardInUse is set, so it cannot be chosen.
    for (int k = n; k >= 1; --k) {
      if (ticket.stopped()) co_return;
      co_await cards.beat();
      if (ticket.stopped()) co_return;
      if (state.MeaningCardInUse && k == context.deck.SlotCard[kMeaningCardSlot]) continue;
      table.cardBox(k)->show();
    }
  }
  const QPoint target(RoundHalfEven(table.metrics().centreX - ShownSize(tarotBack).width() / 2.0),
                      RoundHalfEven(table.metrics().centreY - ShownSize(tarotBack).height() / 2.0));
  ShowOperationName(context, table, QCoreApplication::translate("DeckOperations", "象徴札を選択"));
  ShowCentredAt(table, *table.selectedNumber(), ChooseCardHint(), rowTop - kHintAboveRaisedRow);

  modes.Significator.given = false;
  modes.ClickedBox = 0;
  ClickGuidance guidance(context, table, ClickWait::ChooseSignificator);
  const bool picked = co_await WaitForUserUntil(context, ticket, [&modes] { return modes.Significator.given; });
  guidance.hide();
  if (!picked) co_return;
  ShowStartButtonTaken(context, table);

  // A proceed without a click sets given while leaving ClickedBox at 0, so SignificatorChosen
  // turns false and no card leaves the deck.
  const int chosen = modes.ClickedBox;
  if (chosen >= 1 && chosen <= n) {
    RaiseCard(table, chosen, rowTop);
    SetSignificator(context, chosen);
    state.SignificatorChosen = true;
  } else {
    state.SignificatorChosen = false;
  }
  HideHint(table);
  HideOperationName(table);

  CardPace cards(context, table, n);
  if (context.settings.ShowCardMotion != 1) {
    for (int k = 1; k <= n; ++k) {
      if (ticket.stopped()) co_return;
      co_await cards.beat();
      table.cardBox(k)->hide();
    }
  } else {
    context.run.MotionBusy = true;
    for (int k = 1; k <= n; ++k) {
      if (ticket.stopped()) co_return;
      co_await cards.beat();
      if (IsInRow(table, k, rowTop)) {
        table.cardBox(k)->hide();
      } else if (IsRaised(table, k, rowTop)) {
        LowerCard(table, k, rowTop);
      }
    }
    // Only a valid chosen card glides to the centre, after the rest of the row has gone.
    if (chosen >= 1 && chosen <= n) {
      co_await cards.glide(chosen, target);
      co_await cards.land();
      if (ticket.stopped()) co_return;
    }
    context.run.MotionBusy = false;
  }
  // given ends true, the same value EndOperationWaits leaves.
  abandoned.dismiss();
  modes.Significator.active = false;
  modes.Significator.given = true;
}

void SetSignificator(AppContext& context, int card) {
  SpreadDef& spread = context.spread;
  DeckState& deck = context.deck;
  // The slot is written before the range check below. Only the copy of the card's data depends on
  // card lying in 1..cards for the kind.
  RemoveFromDeckList(spread, card, true);
  deck.SlotCard[kSignificatorSlot] = static_cast<qint16>(card);
  deck.SlotOrientation[kSignificatorSlot] = 0;
  SpreadPosition& slot = spread.Positions[kSignificatorSlot];
  slot.ReadingMode = 0;
  slot.Placement = 0;
  slot.LabelText = QCoreApplication::translate("DeckOperations", "象徴札");
  const bool rune = IsRune(spread.Kind);
  const int cards = rune ? kRuneCards : kTarotCards;
  if (card < 1 || card > cards) return;
  context.cards.special(kSignificatorSlot) = rune ? context.cards.Rune[card] : context.cards.Tarot[card];
}

}  // namespace quillory
