/*
 * Supports reading a spread with cards the user drew from their own deck, held in
 * context.realDeck. RealDeckEntries builds the list of what to ask for from the program and the
 * positions. The runner leaves out the codes SkippedForRealDeck names, and at a draw
 * LayEnteredCards writes the entered cards into the slots and the deck order instead of drawing.
 * TakeEnteredSignificator and ShowEnteredFaces serve the significator step and face-up layouts.
 */
#include "engine/real_deck_run.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

#include "datafiles/action_codes.h"
#include "datafiles/card_kind.h"
#include "datafiles/card_meaning_files.h"
#include "deck/draw_cards.h"
#include "display/image_sets.h"
#include "display/table_scene.h"
#include "engine/program_checks.h"
#include "results/meaning_panel.h"
#include "session/app_context.h"
#include "session/deck_state.h"

namespace quillory {
namespace {

// Runes that look the same upside down: ギューフ, ハガラズ, イサ, ジェラ, エイワズ, ソウェイル, イングズ,
// ダガズ and the blank ウィルド.
constexpr std::array kSymmetricRunes{7, 9, 11, 12, 13, 16, 22, 23, 25};

qint16 Card(int card) { return static_cast<qint16>(card); }

}  // namespace

std::vector<RealDeckEntry> RealDeckEntries(const SpreadDef& spread) {
  std::vector<RealDeckEntry> entries;
  if (ProgramHas(spread, Code(ActionCode::SelectSignificator))) {
    entries.push_back({EntryRole::Significator, 0, QCoreApplication::translate("RealDeckRun", "象徴札")});
  }
  // The count is clamped, so a negative count asks for no position and an oversized one stops at
  // kMaxPositions.
  const int count = std::clamp<int>(spread.PositionCount, 0, kMaxPositions);
  for (int i = 1; i <= count; ++i) {
    // A blank or whitespace-only label falls back to the numbered text, e.g. position 3 with no
    // label becomes "3 枚目".
    const QString label = spread.Positions[i].LabelText.trimmed();
    entries.push_back({EntryRole::Position, i,
                       label.isEmpty() ? QCoreApplication::translate("RealDeckRun", "%1 枚目").arg(i)
                                       : QStringLiteral("%1. %2").arg(i).arg(label)});
  }
  if (ProgramHas(spread, Code(ActionCode::ShowKeyCard))) {
    entries.push_back({EntryRole::KeyCard, 0, QCoreApplication::translate("RealDeckRun", "鍵札")});
  }
  return entries;
}

bool SkippedForRealDeck(int code) {
  return IsAction(code, ActionCode::ShuffleAutomatic, ActionCode::ReverseAroundCut) ||
         IsAction(code, ActionCode::ChooseTopBottom, ActionCode::ResetCardOrder);
}

bool OrientationMatters(int kind, int card) {
  if (!IsRune(kind)) return true;
  // Any kind other than runes always counts as orientable; a rune counts only when its number is
  // missing from kSymmetricRunes.
  return std::find(kSymmetricRunes.begin(), kSymmetricRunes.end(), card) == kSymmetricRunes.end();
}

std::vector<int> CardsOfDeck(const SpreadDef& spread) {
  const int cards = IsRune(spread.Kind) ? kRuneCards : kTarotCards;
  std::array<bool, kTarotCards + 1> listed{};
  // Reads the list two digits at a time, e.g. "0105" marks cards 1 and 5. Numbers outside 1..cards
  // and an odd trailing character are dropped, and a repeated card is marked once.
  for (qsizetype at = 0; at + 1 < spread.DeckList.size(); at += 2) {
    const int card = QStringView(spread.DeckList).mid(at, 2).toInt();
    if (card >= 1 && card <= cards) listed[static_cast<size_t>(card)] = true;
  }
  std::vector<int> deck;
  // The result follows card number order, not the order of the list.
  for (int card = 1; card <= cards; ++card) {
    if (listed[static_cast<size_t>(card)]) deck.push_back(card);
  }
  if (deck.empty()) {
    for (int card = 1; card <= cards; ++card) deck.push_back(card);
  }
  return deck;
}

void LayEnteredCards(AppContext& context, TableScene& table) {
  const RealDeckReading& entered = context.realDeck;
  DeckState& deck = context.deck;
  SpreadDef& spread = context.spread;
  const int count = std::clamp<int>(spread.PositionCount, 0, kMaxPositions);
  std::array<bool, kTarotCards + 1> used{};
  int at = 0;
  // Appends a card at the next place of the deck order. A card outside 1..kTarotCards, one already
  // placed, or one arriving after kTarotCards places are filled is skipped, so each card appears
  // at most once.
  const auto put = [&](EnteredCard card) {
    if (at >= kTarotCards || card.card < 1 || card.card > kTarotCards || used[static_cast<size_t>(card.card)]) return;
    ++at;
    deck.DeckOrder[static_cast<size_t>(at)] = card.card;
    deck.DeckOrientation[static_cast<size_t>(at)] = card.orientation;
    used[static_cast<size_t>(card.card)] = true;
  };
  for (int i = 1; i <= count; ++i) {
    // A position with no entry gets a default EnteredCard; the slot takes the entered card even
    // when put skips it as a duplicate or out of range.
    const EnteredCard card = static_cast<size_t>(i) <= entered.positions.size()
                                 ? entered.positions[static_cast<size_t>(i - 1)]
                                 : EnteredCard{};
    deck.SlotCard[static_cast<size_t>(i)] = card.card;
    deck.SlotOrientation[static_cast<size_t>(i)] = card.orientation;
    deck.SlotSource[static_cast<size_t>(i)] = 0;
    put(card);
  }
  // What stays in the user's hands follows, so the rest of the program reads a whole deck.
  for (const int card : CardsOfDeck(spread)) {
    // The entered key card is kept out of the undrawn cards; if it was also entered at a position,
    // it is already in the order.
    if (entered.keyCard && card == entered.keyCard->card) continue;
    put({Card(card), 0});
  }
  // Places after the last card put are zeroed, so nothing from an earlier order survives.
  for (int k = at + 1; k <= kTarotCards; ++k) {
    deck.DeckOrder[static_cast<size_t>(k)] = 0;
    deck.DeckOrientation[static_cast<size_t>(k)] = 0;
  }
  // An entered key card is placed as given; otherwise DetermineKeyCard works from the order just
  // built.
  if (entered.keyCard) {
    PutKeyCard(context, table, entered.keyCard->card, entered.keyCard->orientation);
  } else {
    DetermineKeyCard(context, table);
  }
}

void TakeEnteredSignificator(AppContext& context) {
  const std::optional<EnteredCard>& card = context.realDeck.significator;
  if (!card) return;
  SetSignificator(context, card->card);
  // The entered orientation overrides the slot's, and SignificatorChosen keeps the selection step
  // from asking again.
  context.deck.SlotOrientation[kSignificatorSlot] = card->orientation;
  context.state.SignificatorChosen = true;
}

void ShowEnteredFaces(AppContext& context, TableScene& table) {
  const int count = std::clamp<int>(context.spread.PositionCount, 0, kMaxPositions);
  for (int k = 1; k <= count; ++k) {
    // Positions with Excluded == 1 are left untouched.
    if (context.spread.Positions[static_cast<size_t>(k)].Excluded != 1) LoadSlotImage(context, table, k);
  }
}

}  // namespace quillory
