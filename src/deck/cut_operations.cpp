/*
 * Runs the three deck-row operations, reversing the whole row and the two kinds of cut, as
 * coroutines that deal the row, wait for the user's click and rebuild the deck order from it.
 * RowOperation bundles what one run needs: the run ticket taken when the run starts, the
 * operation's UserStep in the shared deck modes, and the row places noted after each deal. Each
 * pass lifts the cards into an upper row in their new order, hides them, writes the new DeckOrder
 * and DeckOrientation, and deals again, repeating until the step is done. A stop at any await ends
 * the run through abandon.
 */
#include "deck/cut_operations.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

#include "deck/deck_row.h"
#include "deck/operation_labels.h"
#include "deck/proceed.h"
#include "display/card_pace.h"
#include "display/control_look.h"
#include "display/sounds.h"
#include "display/table_notes.h"
#include "display/table_scene.h"
#include "platform/screen_units.h"
#include "session/app_context.h"
#include "session/run_control.h"

namespace quillory {
namespace {

constexpr int kUpperRowGap = 50;
constexpr int kHintAboveRow = 20;
constexpr int kButtonBelowRow = 20;
constexpr auto kWaitForSound = static_cast<int>(SoundMode::Wait);
QString ChooseCutHint() { return QCoreApplication::translate("DeckOperations", "カット位置選択"); }

enum class Operation { Reverse, SwapCut, ReverseCut };

// The row's places noted when it is dealt: the upper row lies a card's height and 50 pixels above.
struct RowPlaces {
  int left1 = 0;
  int leftN = 0;
  int upperTop = 0;
};

// Reads box 1 and box n, so it must run after ShowDeckRow has placed them; with n at least 1, an
// empty deck reads box 1 for both ends.
RowPlaces NoteRow(const AppContext& context, const TableScene& table) {
  const PictureBox* first = table.cardBox(1);
  const int n = std::max(1, WorkingDeckSize(context.spread));
  return RowPlaces{RoundHalfEven(first->left()), RoundHalfEven(table.cardBox(n)->left()),
                   RoundHalfEven(first->top()) - first->height() - kUpperRowGap};
}

UserStep& StepOf(DeckModes& m, Operation operation) {
  switch (operation) {
    case Operation::Reverse: return m.Reverse;
    case Operation::SwapCut: return m.SwapCut;
    case Operation::ReverseCut: break;
  }
  return m.ReverseCut;
}

QString NameOf(Operation operation) {
  switch (operation) {
    case Operation::Reverse: return QCoreApplication::translate("DeckOperations", "カードの順番を反転する");
    case Operation::SwapCut: return QCoreApplication::translate("DeckOperations", "カット位置の前後を交換");
    case Operation::ReverseCut: break;
  }
  return QCoreApplication::translate("DeckOperations", "カット位置の前後の順番を反転");
}

// One of the three operations under way: its row, its step, and the sequence being built.
class RowOperation {
 public:
  // The ticket is taken at construction, so stopped() reports any stop that arrives after the
  // operation begins.
  RowOperation(AppContext& context, TableScene& table, Operation operation)
      : context_(context),
        table_(table),
        operation_(operation),
        ticket_(context.run),
        step_(StepOf(context.modes, operation)) {}

  bool stopped() const { return ticket_.stopped(); }
  RunTicket ticket() const { return ticket_; }
  UserStep& step() { return step_; }
  const RowPlaces& row() const { return row_; }
  int n() const { return WorkingDeckSize(context_.spread); }

  // Ended by a stop: nothing of the application under way is kept.
  void abandon() {
    // When the ticket is superseded, the step and MotionBusy are left untouched; only a plain stop
    // clears them.
    if (ticket_.superseded()) return;
    step_.clear();
    context_.run.MotionBusy = false;
  }

  QCoro::Task<> deal() {
    co_await ShowDeckRow(context_, table_);
    if (stopped()) co_return;
    ShowOperationName(context_, table_, NameOf(operation_));
    // Noted only after a completed deal, because the places come from where ShowDeckRow put the
    // boxes.
    row_ = NoteRow(context_, table_);
  }

  // Hides the row card by card with the effect sound given.
  QCoro::Task<> putRowAway(int sound) {
    CardPace cards(context_, table_, n());
    for (int k = 1; k <= n(); ++k) {
      if (stopped()) co_return;
      co_await pace(cards);
      co_await PlayEffectSound(context_, sound, kWaitForSound);
      table_.cardBox(k)->hide();
    }
  }

  // Card box j into the upper row at x.
  QCoro::Task<> moveUp(CardPace& cards, int j, int x) {
    PictureBox* box = table_.cardBox(j);
    Pacing& pacing = context_.pacing();
    const bool swap = operation_ == Operation::SwapCut;
    // There are three ways up: a glide when motion is shown and CardPace is not at the written
    // pace, a frame-by-frame move at the written pace, or an instant jump when motion is off. The
    // glide branch leaves MotionBusy set, and the callers clear it after cards.land().
    if (context_.settings.ShowCardMotion == 1 && !cards.written()) {
      // The card goes behind the upper row once it has arrived, as it does at the written pace.
      const bool behind = operation_ != Operation::Reverse;
      context_.run.MotionBusy = true;
      co_await cards.glide(j, QPoint(x, row_.upperTop), [this, box, behind] {
        if (behind) table_.sendToBack(box);
      });
      co_await PlayEffectSound(context_, 1, kWaitForSound);
    } else if (context_.settings.ShowCardMotion == 1) {
      context_.run.MotionBusy = true;
      // The swap cut waits before each card at the written pace, and it yields after each card in
      // both non-glide branches.
      if (swap) co_await pacing.busyWait(context_.settings.ShuffleMotionDelay);
      table_.bringToFront(box);
      co_await MoveCardSmoothly(context_, table_, j, x, row_.upperTop, context_.settings.CardMoveFrames);
      if (stopped()) co_return;
      // Sets the target exactly after the smooth move, so the card ends at x and upperTop.
      box->moveTo(x, row_.upperTop);
      co_await PlayEffectSound(context_, 1, kWaitForSound);
      if (swap) co_await pacing.yield();
      if (operation_ != Operation::Reverse) table_.sendToBack(box);
      context_.run.MotionBusy = false;
    } else {
      // Without motion every card goes behind at once, Reverse included.
      table_.sendToBack(box);
      box->moveTo(x, row_.upperTop);
      if (swap) co_await pacing.yield();
      co_await PlayEffectSound(context_, 1, kWaitForSound);
    }
  }

  // The moved cards go one after another in the order given, then the deck takes the new
  // sequence and is dealt again.
  QCoro::Task<> settle(const std::array<int, kTarotCards + 1>& hideOrder, const std::array<qint16, 79>& order,
                       const std::array<qint16, 79>& orientation) {
    CardPace cards(context_, table_, n());
    co_await cards.beat();
    // In all three operations hideOrder[i] is the box lying i-th from the left of the upper row,
    // so the row vanishes from left to right.
    for (int i = 1; i <= n(); ++i) {
      if (stopped()) co_return;
      co_await pace(cards);
      co_await PlayEffectSound(context_, 2, kWaitForSound);
      table_.cardBox(hideOrder[i])->hide();
    }
    if (stopped()) co_return;
    DeckState& deck = context_.deck;
    for (int i = 1; i <= n(); ++i) {
      // Deck position i takes the card and orientation held by the i-th lifted box; nothing is
      // written until every card is hidden, so a stop during hiding leaves the deck unchanged.
      deck.DeckOrder[i] = order[i];
      deck.DeckOrientation[i] = orientation[i];
    }
    // The new deal also notes the row places again for the next pass.
    co_await deal();
  }

  // A yield and the gap before the next card, the beat of every card that comes or goes.
  QCoro::Task<> pace(CardPace& cards) {
    co_await context_.pacing().yield();
    co_await cards.beat();
  }

 private:
  AppContext& context_;
  TableScene& table_;
  Operation operation_;
  RunTicket ticket_;
  UserStep& step_;
  RowPlaces row_;
};

QString ReverseCaption(int n, bool fromTheEnd) {
  return fromTheEnd ? QCoreApplication::translate("DeckOperations", "　反転 %1 ～ 1　").arg(n)
                    : QCoreApplication::translate("DeckOperations", "　反転 1 ～ %1　").arg(n);
}

// Cuts the row at the clicked card, as often as the user likes, until they proceed.
QCoro::Task<> CutRepeatedly(AppContext& context, TableScene& table, Operation operation) {
  RowOperation op(context, table, operation);
  UserStep& step = op.step();
  step.active = true;
  step.done = false;
  co_await op.deal();
  if (op.stopped()) co_return op.abandon();
  TableLabel* hint = table.selectedNumber();
  for (;;) {
    // done can be set while the previous pass was animating, so it is checked before prompting
    // again.
    if (step.done) {
      co_await op.putRowAway(2);
      HideOperationName(table);
      if (op.stopped()) co_return op.abandon();
      co_return step.clear();
    }
    ShowCentredAt(table, *hint, ChooseCutHint(), table.cardBox(1)->top() - kHintAboveRow);
    ClickGuidance guidance(context, table, ClickWait::CutRow);
    // A false result abandons the operation; otherwise given means a card was clicked, and done
    // alone means the user proceeded.
    const bool answered = co_await WaitForUserUntil(context, op.ticket(), [&step] { return step.given || step.done; });
    guidance.hide();
    if (!answered) co_return op.abandon();
    if (!step.given) {
      HideHint(table);
      HideOperationName(table);
      // Proceeding puts the row away with sound 2 for a swap cut and with sound 1 for a reverse
      // cut.
      co_await op.putRowAway(operation == Operation::SwapCut ? 2 : 1);
      if (op.stopped()) co_return op.abandon();
      co_return step.clear();
    }
    hint->hide();
    // Cleared here so that the next wait needs a new click.
    step.given = false;
    const int n = op.n();
    // The clicked box is held within 1..n, with n taken as at least 1.
    const int k = std::clamp<int>(context.modes.ClickedBox, 1, std::max(1, n));
    // Swapping takes k, k+1 … n, 1 … k-1; reversing takes k-1 … 1, n … k.
    const bool swap = operation == Operation::SwapCut;
    const auto next = [n, swap](int j) { return swap ? (j == n ? 1 : j + 1) : (j == 1 ? n : j - 1); };
    std::array<int, kTarotCards + 1> taken{};
    std::array<qint16, 79> order{};
    std::array<qint16, 79> orientation{};
    // For n = 5 and a click on 3, swapping lifts boxes 3, 4, 5, 1, 2 and reversing lifts 2, 1, 5,
    // 4, 3; a click on 1 leaves a swap unchanged and reverses the whole row.
    int j = swap ? k : (k == 1 ? n : k - 1);
    int x = op.row().left1;
    CardPace cards(context, table, n);
    for (int i = 1; i <= n; ++i) {
      if (op.stopped()) co_return op.abandon();
      co_await op.pace(cards);
      taken[i] = j;
      // The cards are recorded by their old deck positions, because nothing is written back until
      // settle.
      order[i] = context.deck.DeckOrder[j];
      orientation[i] = context.deck.DeckOrientation[j];
      co_await op.moveUp(cards, j, x);
      j = next(j);
      // Each lifted card lands 9 pixels right of the last, so the upper row reads in the new order
      // starting at left1.
      x += kDeckRowStep;
    }
    co_await cards.land();
    // Clears the flag left set by the glide branch; at the written pace moveUp clears it itself.
    if (!cards.written()) context.run.MotionBusy = false;
    co_await op.settle(taken, order, orientation);
    if (op.stopped()) co_return op.abandon();
  }
}

}  // namespace

QCoro::Task<> ReverseCardOrder(AppContext& context, TableScene& table) {
  RowOperation op(context, table, Operation::Reverse);
  UserStep& step = op.step();
  step.active = true;
  step.done = false;
  co_await op.deal();
  if (op.stopped()) co_return op.abandon();
  TableLabel* button = table.reverseButton();
  bool shownReversed = false;
  for (;;) {
    const PictureBox* first = table.cardBox(1);
    const int n = op.n();
    ShowCentredAt(table, *button, ReverseCaption(n, false), first->top() + first->height() + kButtonBelowRow);
    DrawTableFrame(context.messages, table, button, FrameState::Raised, false);
    // The button is centred using the 1 ～ n caption, but the caption shown alternates with each
    // pass: 1 ～ n first, then n ～ 1.
    button->setCaption(ReverseCaption(n, shownReversed));
    shownReversed = !shownReversed;

    ClickGuidance guidance(context, table, ClickWait::ReverseRow);
    const bool answered = co_await WaitForUserUntil(context, op.ticket(), [&step] { return step.given || step.done; });
    guidance.hide();
    if (!answered) co_return op.abandon();
    button->setCaption(QString());
    button->hide();
    // Erases the frame drawn around the button, which the next pass draws again.
    table.surface()->eraseDrawings();
    if (!step.given) {
      HideOperationName(table);
      co_await op.putRowAway(2);
      if (op.stopped()) co_return op.abandon();
      co_return step.clear();
    }
    step.given = false;
    std::array<int, kTarotCards + 1> hideOrder{};
    std::array<qint16, 79> order{};
    std::array<qint16, 79> orientation{};
    const bool motion = context.settings.ShowCardMotion == 1;
    CardPace cards(context, table, n);
    for (int i = 1; i <= n; ++i) {
      if (op.stopped()) co_return op.abandon();
      // m counts down from n, so new position i takes the card from old position n + 1 − i.
      const int m = n + 1 - i;
      co_await cards.beat();
      order[i] = context.deck.DeckOrder[m];
      orientation[i] = context.deck.DeckOrientation[m];
      // Either way the upper row shows the deck from its last card to its first.
      if (motion) {
        // With motion box i goes to leftN − 9(i−1), and without it box m goes to left1 + 9(i−1);
        // both put box b at left1 + 9(n−b) and differ only in which end moves first.
        co_await op.moveUp(cards, i, op.row().leftN - kDeckRowStep * (i - 1));
      } else {
        co_await op.moveUp(cards, m, op.row().left1 + kDeckRowStep * (i - 1));
      }
      hideOrder[i] = m;
    }
    co_await cards.land();
    if (!cards.written()) context.run.MotionBusy = false;
    co_await op.settle(hideOrder, order, orientation);
    if (op.stopped()) co_return op.abandon();
  }
}

QCoro::Task<> SwapAroundCut(AppContext& context, TableScene& table) {
  co_await CutRepeatedly(context, table, Operation::SwapCut);
}

QCoro::Task<> ReverseAroundCut(AppContext& context, TableScene& table) {
  co_await CutRepeatedly(context, table, Operation::ReverseCut);
}

}  // namespace quillory
