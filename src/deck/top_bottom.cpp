/*
 * Runs the three top/bottom operations on the table: the whole deck as one pile whose button turns
 * every card, or the dealt row cut once or twice into two or three piles. PileCut carries one cut
 * operation's shared state: the mode flags in context.modes, the run ticket taken at its start and
 * the UserStep the table handlers set. Its steps run in a fixed order: save the deck, deal the
 * row, wait for a cut, form the piles, wait while the user turns them, rebuild DeckOrder and
 * DeckOrientation from the saved copy, then clear the piles. After each awaited step a stopped run
 * ends the operation through abandon(). DISP_UD places one pile slot with its labels and is shared
 * by all three operations.
 */
#include "deck/top_bottom.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "deck/deck_row.h"
#include "deck/operation_labels.h"
#include "deck/proceed.h"
#include "display/card_pace.h"
#include "display/control_look.h"
#include "display/image_sets.h"
#include "display/sounds.h"
#include "display/spread_display.h"
#include "display/table_notes.h"
#include "display/table_scene.h"
#include "platform/screen_units.h"
#include "session/app_context.h"
#include "session/run_control.h"

namespace quillory {
namespace {

// Button captions for a pile as it lies and turned round. rebuild treats a pile as turned only
// when its button's caption equals kTurnedRound, and ResetPileButtons sets every button back to
// kAsItLies.
const QString kAsItLies = QStringLiteral("　天　　　地　");
const QString kTurnedRound = QStringLiteral("　地　　　天　");
// Offsets in scene units: the cut hint sits 20 above card box 1, the top/bottom button 5 below a
// pile, and the range label 20 above it.
constexpr int kHintAboveRow = 20;
constexpr int kButtonBelowPile = 5;
constexpr int kRangeAbovePile = 20;
// The display slots the piles are put together from, in order.
const std::vector<int> kTwoPiles{0, 2};
// Two-pile cuts use slots 0 and 2 and leave the middle slot empty, so their piles sit above and
// below the centre just as the outer piles of a three-pile cut do.
const std::vector<int> kThreePiles{0, 1, 2};
constexpr auto kWaitForSound = static_cast<int>(SoundMode::Wait);

//: A range of card numbers in the deck.
QString Range(int from, int to) { return QCoreApplication::translate("DeckOperations", "%1 ～ %2").arg(from).arg(to); }

// True for MeaningDisplayMode 4, 5 or 6. In those modes DISP_UD leaves the top/bottom button
// hidden, so no pile can be turned.
bool ReadsCommonMeanings(const AppContext& context) {
  const int mode = context.spread.MeaningDisplayMode;
  return mode >= 4 && mode <= 6;
}

// Slot s holds pile s, its cards from deck position from to to.
void SetPile(DeckModes& m, int s, int from, int to) {
  // PileId names the slot itself, and rebuild reads only PileFrom and PileTo. A range of 0..0, as
  // the empty middle slot of a two-pile cut gets, yields no cards because rebuild requires i >= 1.
  m.PileId[s] = static_cast<qint16>(s);
  m.PileFrom[s] = static_cast<qint16>(from);
  m.PileTo[s] = static_cast<qint16>(to);
}

// Each of the kPileSlots buttons goes back to the as-it-lies caption and is hidden, so a new
// operation never starts with a pile marked turned.
void ResetPileButtons(TableScene& table) {
  for (int s = 0; s < kPileSlots; ++s) {
    table.topBottomButton(s)->setCaption(kAsItLies);
    table.topBottomButton(s)->hide();
  }
}

// One of the two cut operations under way.
class PileCut {
 public:
  // step_ binds to CutThree or CutTwo in context.modes, the flags the table handlers set for this
  // operation. The ticket is taken when the cut begins, so a later run supersedes it.
  PileCut(AppContext& context, TableScene& table, bool threePiles)
      : context_(context),
        table_(table),
        m_(context.modes),
        ticket_(context.run),
        step_(threePiles ? m_.CutThree : m_.CutTwo) {}

  bool stopped() const { return ticket_.stopped(); }
  RunTicket ticket() const { return ticket_; }
  UserStep& step() { return step_; }
  // Read again on each call from the spread settings, not fixed when the cut starts.
  int n() const { return WorkingDeckSize(context_.spread); }

  // When another run has superseded this one, the step flags and MotionBusy belong to that run and
  // are left alone. Otherwise the step is cleared and motion is marked idle.
  void abandon() {
    if (ticket_.superseded()) return;
    step_.clear();
    context_.run.MotionBusy = false;
  }

  // The hint is centred on the selected-number label and placed kHintAboveRow above card box 1.
  void showCutHint() {
    ShowCentredAt(table_, *table_.selectedNumber(), QCoreApplication::translate("DeckOperations", "カット位置選択"),
                  table_.cardBox(1)->top() - kHintAboveRow);
  }

  // Waits for a cut (true) or a proceed (false); nothing when the run stopped.
  QCoro::Task<std::optional<bool>> waitForCut(ClickWait wait) {
    ClickGuidance guidance(context_, table_, wait);
    // Either flag ends the wait: given means a card box was clicked as the cut, done means the
    // user proceeded, and when both are set the cut wins. A false answer from WaitForUserUntil
    // means the run stopped.
    const bool answered = co_await WaitForUserUntil(context_, ticket_, [this] { return step_.given || step_.done; });
    guidance.hide();
    if (!answered) co_return std::nullopt;
    co_return step_.given;
  }

  // The piles lie: the user turns and swaps them until they proceed (true) or the run stops.
  QCoro::Task<bool> waitWhilePilesTurn() {
    ClickGuidance guidance(context_, table_, ClickWait::TurnPiles);
    // Only done ends this wait. Turning piles happens through the table handlers while it runs.
    const bool proceeded = co_await WaitForUserUntil(context_, ticket_, [this] { return step_.done; });
    guidance.hide();
    co_return proceeded;
  }

  // The row goes card by card, with effect sound 2 or silently.
  QCoro::Task<> putRowAway(bool sound) {
    HideHint(table_);
    HideOperationName(table_);
    table_.surface()->eraseDrawings();
    CardPace cards(context_, table_, n());
    // Boxes are hidden from 1 up to n, one per beat of the pace, with a check for a stop before
    // each.
    for (int k = 1; k <= n(); ++k) {
      if (stopped()) co_return;
      co_await context_.pacing().yield();
      co_await cards.beat();
      table_.cardBox(k)->hide();
      if (sound) co_await PlayEffectSound(context_, 2, kWaitForSound);
    }
  }

  // Cards from..to (in the order given by step) become the pile of slot s.
  QCoro::Task<> formPile(int s, int from, int to) {
    // step runs the cards in the order given. formPile(0, 9, 1) moves box 9 first and box 1 last,
    // so the card next to the cut leaves the row first.
    const int step = from <= to ? 1 : -1;
    ComputeTableMetrics(table_);
    const PictureBox* first = table_.cardBox(1);
    const TableMetrics& metrics = table_.metrics();
    // Both pile slots are centred horizontally. Slot 0 sits at a quarter of the height and slot 2
    // at three quarters: with centreY 400 the pile centres are 200 and 600.
    const int targetX = RoundHalfEven(metrics.centreX - first->width() / 2.0);
    const double pileCentre = s == 0 ? metrics.centreY / 2.0 : metrics.centreY + metrics.centreY / 2.0;
    const int targetY = RoundHalfEven(pileCentre - first->height() / 2.0);
    Pacing& pacing = context_.pacing();
    CardPace cards(context_, table_, std::abs(to - from) + 1);
    // With card motion, each card glides to the pile spot with sound 1; then every box of the
    // range is hidden and the pile is shown in their place. Without motion, the pile appears at
    // once and the row's boxes vanish one by one.
    if (context_.settings.ShowCardMotion == 1) {
      // MotionBusy stays true while the cards glide. A stop inside the loops returns without
      // resetting it, leaving that to abandon().
      context_.run.MotionBusy = true;
      for (int j = from; j != to + step; j += step) {
        if (stopped()) co_return;
        co_await pacing.yield();
        co_await cards.beat();
        co_await cards.glide(j, QPoint(targetX, targetY));
        if (stopped()) co_return;
        co_await PlayEffectSound(context_, 1, kWaitForSound);
      }
      co_await cards.land();
      // The boxes are hidden from the lower to the higher number, whichever direction the cards
      // glided in.
      for (int j = std::min(from, to); j <= std::max(from, to); ++j) {
        if (stopped()) co_return;
        co_await pacing.yield();
        table_.cardBox(j)->hide();
      }
      DISP_UD(context_, table_, s);
      context_.run.MotionBusy = false;
    } else {
      DISP_UD(context_, table_, s);
      for (int j = from; j != to + step; j += step) {
        if (stopped()) co_return;
        co_await pacing.yield();
        co_await cards.beat();
        co_await PlayEffectSound(context_, 1, kWaitForSound);
        table_.cardBox(j)->hide();
      }
    }
  }

  // The piles put together in slot order, each turned as its button says.
  QCoro::Task<> rebuild(const std::vector<int>& order) {
    DeckState& deck = context_.deck;
    int g = 1;
    for (int s : order) {
      const bool turned = table_.topBottomButton(s)->caption() == kTurnedRound;
      // Deck positions fill from 1 upward in slot order, each slot adding its PileFrom..PileTo
      // range of the saved copy. So the ranges left in DeckModes when the user proceeds become the
      // new deck order. Indices outside 1..kTarotCards end a slot's range, and filling stops at
      // position kTarotCards.
      for (int i = m_.PileFrom[s]; i <= m_.PileTo[s] && i >= 1 && i <= kTarotCards && g <= kTarotCards; ++i) {
        co_await context_.pacing().yield();
        if (stopped()) co_return;
        // A turned pile flips the saved orientation in place before it is copied, so the saved
        // copy agrees with the new deck.
        if (turned) m_.SavedOrientation[i] = FlipOrientation(m_.SavedOrientation[i]);
        deck.DeckOrder[g] = m_.SavedOrder[i];
        deck.DeckOrientation[g] = m_.SavedOrientation[i];
        ++g;
      }
    }
    table_.surface()->eraseDrawings();
    ResetPileButtons(table_);
  }

  // The labels go; with motion the outer piles slide onto the given pile's place.
  QCoro::Task<> clearPiles(QPoint centreOf) {
    HideOperationName(table_);
    // Every slot loses its button and range label, and its pile box is sent to the back.
    for (int s = 0; s < kPileSlots; ++s) {
      table_.topBottomButton(s)->hide();
      table_.rangeLabel(s)->hide();
      table_.sendToBack(table_.pileBox(s));
    }
    // Without card motion the piles stay where they lie and only the labels go.
    if (context_.settings.ShowCardMotion != 1) co_return;
    const int frames = context_.settings.CardMoveFrames;
    CardPace piles(context_, table_, 2);
    // The lower pile moves first, then the upper one. The middle pile of a three-pile cut is the
    // target and does not move.
    for (int s : {2, 0}) {
      if (piles.written()) break;
      PictureBox* pile = table_.pileBox(s);
      piles.glideBox(pile, QPoint(RoundHalfEven(centreOf.x() - pile->width() / 2.0),
                                  RoundHalfEven(centreOf.y() - pile->height() / 2.0)));
      co_await piles.beat();
    }
    co_await piles.land();
    // This pass runs only when piles.written() is true, and then steps each pile itself over
    // CardMoveFrames frames. From x0 100 to tx 200 in 10 frames, frame i puts it at 100 + floor(10
    // * i).
    for (int s : {2, 0}) {
      if (!piles.written()) break;
      PictureBox* pile = table_.pileBox(s);
      const int x0 = RoundHalfEven(pile->left());
      const int y0 = RoundHalfEven(pile->top());
      const int tx = RoundHalfEven(centreOf.x() - pile->width() / 2.0);
      const int ty = RoundHalfEven(centreOf.y() - pile->height() / 2.0);
      for (int i = 1; i <= frames; ++i) {
        if (stopped()) co_return;
        pile->moveTo(x0 + std::floor(double(tx - x0) / frames * i), y0 + std::floor(double(ty - y0) / frames * i));
        co_await context_.pacing().yield();
      }
    }
  }

  // The deck saved and dealt as a row under the operation's name, then the first cut waited for:
  // true once it is made; false when the user proceeded (the row is put away) or the run stopped.
  QCoro::Task<bool> dealAndWaitForFirstCut(QString name) {
    // active marks the cut as running for the table handlers before anything is dealt.
    step_.active = true;
    ResetPileButtons(table_);
    // The saved copy is taken before the row is dealt. rebuild reads the cards from it, not from
    // the live deck.
    saveDeck();
    co_await ShowDeckRow(context_, table_);
    if (stopped()) co_return false;
    ShowOperationName(context_, table_, name);
    // given and done are cleared only after dealing, so a click made while the row was dealt does
    // not count as the cut.
    step_.given = false;
    step_.done = false;
    showCutHint();
    const std::optional<bool> cutMade = co_await waitForCut(ClickWait::FirstCut);
    if (!cutMade) co_return false;
    // A proceed without a cut puts the row away with sound and reports false, as a stop does.
    if (!*cutMade) {
      co_await putRowAway(true);
      co_return false;
    }
    HideHint(table_);
    co_return true;
  }

  void saveDeck() {
    for (int i = 1; i <= n(); ++i) {
      m_.SavedOrder[i] = context_.deck.DeckOrder[i];
      m_.SavedOrientation[i] = context_.deck.DeckOrientation[i];
    }
  }

 private:
  AppContext& context_;
  TableScene& table_;
  DeckModes& m_;
  RunTicket ticket_;
  UserStep& step_;
};

}  // namespace

void DISP_UD(AppContext& context, TableScene& table, int s) {
  // Slots outside 0..kPileSlots-1 are ignored.
  if (s < 0 || s >= kPileSlots) return;
  ComputeTableMetrics(table);
  const int cx = table.metrics().centreX;
  const int cy = table.metrics().centreY;
  // When a back picture exists for placement 1 of the spread kind, it is set on all pile boxes,
  // not only on slot s.
  if (const auto back = BackForPlacement(table, context.spread.Kind, 1)) {
    for (int i = 0; i < kPileSlots; ++i) table.pileBox(i)->setPicture(*back);
  }
  PictureBox* pile = table.pileBox(s);
  // Slot 0 is centred at a quarter of the height, slot 1 at the centre and slot 2 at three
  // quarters. The left edge always uses pile box 0's width.
  const double centreY = s == 0 ? cy / 2.0 : s == 1 ? cy : cy + cy / 2.0;
  const int left = RoundHalfEven(cx - table.pileBox(0)->width() / 2.0);
  const int top = RoundHalfEven(centreY - pile->height() / 2.0);
  pile->moveTo(left, top);
  TableLabel* button = table.topBottomButton(s);
  TableLabel* range = table.rangeLabel(s);
  // The button sits kButtonBelowPile under the pile's bottom edge and the range label
  // kRangeAbovePile above its top, both centred on the scene.
  button->moveTo(cx - button->width() / 2.0, top + pile->height() + kButtonBelowPile);
  range->moveTo(cx - range->width() / 2.0, top - kRangeAbovePile);
  pile->show();
  table.bringToFront(pile);
  if (!ReadsCommonMeanings(context)) {
    button->show();
    table.bringToFront(button);
    DrawTableFrame(context.messages, table, button, FrameState::Raised, false);
  }
  range->show();
  table.bringToFront(range);
}

QCoro::Task<> ChooseTopBottom(AppContext& context, TableScene& table) {
  // The ticket taken here tells a stop of this run apart from a newer run taking over.
  const RunTicket ticket(context.run);
  DeckModes& m = context.modes;
  m.TopBottom.active = true;
  m.TopBottom.done = false;
  ClearTable(context, table);
  ShowOperationName(context, table, QCoreApplication::translate("DeckOperations", "カードの天地を選択"));
  ResetPileButtons(table);
  // The single pile holds every card, 1 to DeckCount, in slot 1 at the centre.
  table.rangeLabel(1)->setCaption(Range(1, context.spread.DeckCount));
  DISP_UD(context, table, 1);
  ClickGuidance guidance(context, table, ClickWait::TurnDeck);
  const bool proceeded = co_await WaitForUserUntil(context, ticket, [&m] { return m.TopBottom.done; });
  guidance.hide();
  // A stop leaves the pile on the table.
  if (!proceeded) {
    // A newer run may already own the flags, so they are cleared only when this run was not
    // superseded.
    if (!ticket.superseded()) m.TopBottom.active = m.TopBottom.done = false;
    co_return;
  }
  table.surface()->eraseDrawings();
  ResetPileButtons(table);
  HideOperationName(table);
  ClearTable(context, table);
  m.TopBottom.active = false;
  m.TopBottom.done = false;
}

QCoro::Task<> CutTwoChooseTopBottom(AppContext& context, TableScene& table) {
  PileCut cut(context, table, false);
  DeckModes& m = context.modes;
  const bool cutMade = co_await cut.dealAndWaitForFirstCut(
      QCoreApplication::translate("DeckOperations", "２分割してパイルの天地を選択"));
  if (!cutMade) co_return cut.abandon();
  const int n = cut.n();
  // The cut falls before box k, and k is clamped to 2..n so each pile holds a card when n is at
  // least 2. With n 78, a click on box 1 gives k 2: the upper pile is card 1 alone and the lower
  // pile is 2..78.
  const int k = std::clamp<int>(m.ClickedBox, 2, std::max(2, n));
  cut.step().given = false;
  table.rangeLabel(0)->setCaption(Range(1, k - 1));
  // The upper pile is formed from box k-1 back to box 1, the lower one from k up to n.
  co_await cut.formPile(0, k - 1, 1);
  if (cut.stopped()) co_return cut.abandon();
  table.rangeLabel(2)->setCaption(Range(k, n));
  co_await cut.formPile(2, k, n);
  if (cut.stopped()) co_return cut.abandon();
  // The pile ranges are written only after both piles stand, with the middle slot emptied.
  SetPile(m, 0, 1, k - 1);
  SetPile(m, 1, 0, 0);
  SetPile(m, 2, k, n);

  const bool proceeded = co_await cut.waitWhilePilesTurn();
  if (!proceeded) co_return cut.abandon();
  co_await cut.rebuild(kTwoPiles);
  if (cut.stopped()) co_return cut.abandon();
  ComputeTableMetrics(table);
  // The two piles close on the scene centre.
  co_await cut.clearPiles(QPoint(table.metrics().centreX, table.metrics().centreY));
  if (cut.stopped()) co_return cut.abandon();
  // active is cleared only when the operation runs to its end. Every stop goes through abandon()
  // instead.
  cut.step().active = false;
}

QCoro::Task<> CutThreeChooseTopBottom(AppContext& context, TableScene& table) {
  PileCut cut(context, table, true);
  DeckModes& m = context.modes;
  const bool firstCut = co_await cut.dealAndWaitForFirstCut(
      QCoreApplication::translate("DeckOperations", "３分割してパイルの天地を選択"));
  if (!firstCut) co_return cut.abandon();
  const int n = cut.n();
  // k1 is kept within 2..n-1 so the upper pile has a card and at least one remains for the second
  // cut; k2 then lies within k1+1..n. With n 78, k1 30 and k2 50, the piles are 1..29, 30..49 and
  // 50..78.
  const int k1 = std::clamp<int>(m.ClickedBox, 2, std::max(2, n - 1));
  cut.step().given = false;
  // The middle pile's start is stored while the second cut is still awaited. SetPile writes it
  // again below.
  m.PileFrom[1] = static_cast<qint16>(k1);
  table.rangeLabel(0)->setCaption(Range(1, k1 - 1));
  co_await cut.formPile(0, k1 - 1, 1);
  if (cut.stopped()) co_return cut.abandon();
  cut.showCutHint();
  // MotionBusy is cleared before the second wait, whether or not formPile used motion.
  context.run.MotionBusy = false;

  const std::optional<bool> secondCut = co_await cut.waitForCut(ClickWait::SecondCut);
  if (!secondCut) co_return cut.abandon();
  if (!*secondCut) {
    // Proceeding after the first cut puts the rest of the row away silently and ends without
    // rebuilding the deck.
    co_await cut.putRowAway(false);
    co_return cut.abandon();
  }
  HideHint(table);
  const int k2 = std::clamp<int>(m.ClickedBox, k1 + 1, std::max(k1 + 1, n));
  cut.step().given = false;
  table.rangeLabel(2)->setCaption(Range(k2, n));
  co_await cut.formPile(2, k2, n);
  if (cut.stopped()) co_return cut.abandon();
  {
    // Scoped: a motion under way must not outlast it into the wait for the user below.
    CardPace hiding(context, table, k2 - k1);
    // Boxes k1..k2-1 vanish without a glide, and DISP_UD then shows the middle pile in slot 1.
    for (int j = k1; j < k2; ++j) {
      co_await context.pacing().yield();
      co_await hiding.beat();
      if (cut.stopped()) co_return cut.abandon();
      table.cardBox(j)->hide();
    }
  }
  table.rangeLabel(1)->setCaption(Range(k1, k2 - 1));
  DISP_UD(context, table, 1);
  SetPile(m, 0, 1, k1 - 1);
  SetPile(m, 1, k1, k2 - 1);
  SetPile(m, 2, k2, n);

  const bool proceeded = co_await cut.waitWhilePilesTurn();
  if (!proceeded) co_return cut.abandon();
  co_await cut.rebuild(kThreePiles);
  if (cut.stopped()) co_return cut.abandon();
  const PictureBox* middle = table.pileBox(1);
  // The outer piles close on the middle pile's centre as it lies now.
  co_await cut.clearPiles(middle->sceneBoundingRect().center().toPoint());
  if (cut.stopped()) co_return cut.abandon();
  cut.step().active = false;
  context.run.MotionBusy = false;
}

}  // namespace quillory
