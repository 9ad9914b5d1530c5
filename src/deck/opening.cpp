/*
 * Turns the spread's cards face up, all at once or one click at a time, and face down again,
 * keeping DeckState::SlotOpened and OpenedCount in step with the card boxes. Positions whose
 * Excluded value is 1 take no part in opening or counting. OpenCard counts cards opened by hand.
 * When the tally reaches the number of openable positions, it hides the guidance note and calls
 * ExportIfAsked.
 */
#include "deck/opening.h"

#include "datafiles/card_kind.h"
#include "display/card_pace.h"
#include "display/image_sets.h"
#include "display/sounds.h"
#include "display/spread_display.h"
#include "display/table_notes.h"
#include "display/table_scene.h"
#include "results/meaning_panel.h"
#include "session/app_context.h"
#include "session/deck_state.h"

namespace quillory {
namespace {

constexpr auto kWaitForSound = static_cast<int>(SoundMode::Wait);

// Limits k to the spread's positions and kMaxPositions, so it indexes both the slot arrays and the
// card boxes of positions.
bool IsPosition(const AppContext& context, int k) {
  return k >= 1 && k <= context.spread.PositionCount && k <= kMaxPositions;
}

// For example, 10 positions with 2 excluded give 8. This is the tally at which OpenCard reports
// that everything is open.
int PositionsToOpen(const AppContext& context) {
  int count = 0;
  for (int k = 1; k <= std::min<int>(context.spread.PositionCount, kMaxPositions); ++k)
    count += IsExcluded(context, k) ? 0 : 1;
  return count;
}

}  // namespace

// Only the value 1 excludes a position. Callers keep k within the positions, since k is not
// checked here.
bool IsExcluded(const AppContext& context, int k) { return context.spread.Positions[k].Excluded == 1; }

// A spread with no positions counts as all face up.
bool EveryCardFaceUp(const AppContext& context) {
  for (int k = 1; k <= std::min<int>(context.spread.PositionCount, kMaxPositions); ++k) {
    if (context.deck.SlotOpened[k] == 0 && !IsExcluded(context, k)) return false;
  }
  return true;
}

void ExportIfAsked(AppContext& context) {
  // readingOpened is always emitted, while resultPictureWanted is emitted only when
  // ExportResultHtml is 1.
  emit context.events.readingOpened();
  if (context.settings.ExportResultHtml == 1) emit context.events.resultPictureWanted();
}

QCoro::Task<> OpenAllCards(AppContext& context, TableScene& table) {
  AppState& state = context.state;
  DeckState& deck = context.deck;
  Pacing& pacing = context.pacing();
  // The bar texts stay hidden while cards open, then come back emptied.
  table.upperBarText()->hide();
  table.lowerBarText()->hide();
  CardPace cards(context, table, PositionsToOpen(context));
  for (int k = 1; k <= std::min<int>(context.spread.PositionCount, kMaxPositions); ++k) {
    co_await pacing.yield();
    // Only cards opened by hand and still closed are turned here. SlotOpened is set after the
    // beat, and OpenedCount is not touched.
    if (state.ManualOpening && deck.SlotOpened[k] == 0 && !IsExcluded(context, k)) {
      LoadSlotImage(context, table, k);
      co_await cards.beat();
      deck.SlotOpened[k] = 1;
      table.bringToFront(table.cardBox(k));
      co_await pacing.yield();
      co_await PlayEffectSound(context, 3, kWaitForSound);
    }
    if (state.ShowNamesOnOpen && state.OpeningActive && !IsExcluded(context, k)) ShowCardName(context, table, k);
  }
  // The slots from the meaning card slot to the key card slot each get their meaning and image.
  // BoxCopyFlag is held at 1 only for the image load.
  for (int slot = kMeaningCardSlot; slot <= kKeyCardSlot; ++slot) {
    ShowSlotMeaning(context, table, slot);
    BoxCopyFlag(context, slot) = 1;
    LoadSlotImage(context, table, slot);
    BoxCopyFlag(context, slot) = 0;
    FaceShownFlag(context, slot) = 1;
  }
  table.upperBarText()->setCaption(QString());
  table.lowerBarText()->setCaption(QString());
  table.upperBarText()->show();
  table.lowerBarText()->show();
}

// The face is loaded whenever an opening step is active. Counting happens only for a closed card
// while cards are opened by hand, and SlotOpened is set after the count check.
void OpenCard(AppContext& context, TableScene& table, int k) {
  if (!IsPosition(context, k)) return;
  const AppState& state = context.state;
  DeckState& deck = context.deck;
  if (state.OpeningActive && !IsExcluded(context, k)) {
    LoadSlotImage(context, table, k);
    table.bringToFront(table.cardBox(k));
  }
  if (state.ShowNamesOnOpen && state.OpeningActive && !IsExcluded(context, k)) ShowCardName(context, table, k);
  if (state.ManualOpening && deck.SlotOpened[k] == 0 && !IsExcluded(context, k)) {
    // The sound task is started in async mode and not awaited.
    [[maybe_unused]] auto sound = PlayEffectSound(context, 3, static_cast<int>(SoundMode::Async));
    ShowSlotMeaning(context, table, k);
    deck.OpenedCount = static_cast<qint16>(deck.OpenedCount + 1);
    // The check is for equality, so the export fires when the tally hits the number of openable
    // positions exactly. CloseCard never lowers the tally.
    if (deck.OpenedCount == PositionsToOpen(context)) {
      // Nothing is left to open, and the picture of the table is taken without the words.
      HideTableNote(table, ClickGuidanceText(context, ClickWait::OpenCards));
      ExportIfAsked(context);
    }
    deck.SlotOpened[k] = 1;
  }
}

void CloseCard(AppContext& context, TableScene& table, int k) {
  if (!IsPosition(context, k)) return;
  context.deck.SlotOpened[k] = 0;
  // The back images are laid out four per kind in P, N, L, R order, so the index is 4*kind plus
  // the letter's place. Without a letter the picture stays unchanged, but the box still comes to
  // the front.
  const std::optional<QChar> letter = ImageOrientationOf(context.deck, context.spread, k);
  if (letter) {
    static constexpr char16_t kLetters[] = u"PNLR";
    const int index = static_cast<int>(std::u16string_view(kLetters).find(letter->unicode()));
    const int kind = Stored(IsRune(context.spread.Kind) ? CardKind::Rune : CardKind::Tarot);
    table.cardBox(k)->setPicture(table.backImages()[static_cast<size_t>(4 * kind + index)]);
  }
  table.bringToFront(table.cardBox(k));
}

void PeekOtherOrientation(AppContext& context, TableScene& table, int k) {
  if (!IsPosition(context, k) || !context.state.ManualOpening || context.deck.SlotOpened[k] != 1) return;
  // The slot is turned round only while the other face and meaning are drawn, then turned back, so
  // DeckState keeps the card's real orientation.
  TurnSlotRound(context, k);
  ShowSlotMeaning(context, table, k);
  LoadSlotImage(context, table, k);
  table.bringToFront(table.cardBox(k));
  TurnSlotRound(context, k);
}

void HoverOpenedCard(AppContext& context, TableScene& table, int k) {
  // Unlike PeekOtherOrientation, this also skips excluded positions.
  if (!IsPosition(context, k) || !context.state.ManualOpening || context.deck.SlotOpened[k] != 1 ||
      IsExcluded(context, k)) {
    return;
  }
  ShowSlotMeaning(context, table, k);
  LoadSlotImage(context, table, k);
  table.bringToFront(table.cardBox(k));
}

}  // namespace quillory
