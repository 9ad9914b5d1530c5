/*
 * Drives the table's meaning display and the special boxes past the spread's positions.
 * ShowCardMeaning prepares the panel or bars for the spread's MeaningDisplayMode, and
 * ShowSlotMeaning fills them with one slot's label, card name and meaning. The special-box
 * handlers call it, setting flags in SpecialBoxFlags around it. TakeMeaningCard copies a
 * position's card into the meaning slot, and DetermineKeyCard puts the last deck card not laid
 * into the key slot through PutKeyCard.
 */
#include "results/meaning_panel.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

#include "datafiles/card_kind.h"
#include "datafiles/field_numbers.h"
#include "display/image_sets.h"
#include "display/spread_display.h"
#include "display/table_scene.h"
#include "results/convert_text.h"
#include "session/app_context.h"

namespace quillory {
namespace {

QString UprightCaption() { return QCoreApplication::translate("MeaningPanel", "正位置"); }
QString ReversedCaption() { return QCoreApplication::translate("MeaningPanel", "逆位置"); }
QString MeaningCaption() {
  //: Caption over a card's meaning when it is read the same either way up.
  return QCoreApplication::translate("MeaningPanel", "意味");
}
const QString kSeparator = QStringLiteral(" : ");
constexpr int kPanelTop = 20;
constexpr int kMeaningInset = 16;

const CardMeaning& TextsOf(const AppContext& context, int card) {
  return CardTexts(context.cards, context.spread.Kind, card);
}

// One line for a bar: the CR LF of stored texts become single blanks.
QString BarLine(const QString& text) { return ConvertText(ConvertText(text, 3), 2); }

// Whether the slot is read reversed: by its reading mode, or by the card's orientation when the
// mode tells them apart. Nothing for values outside those.
std::optional<bool> ReadReversed(const AppContext& context, int slot) {
  // Mode 1 always reads upright and mode 2 always reversed; mode 0 follows the slot's orientation.
  switch (context.spread.Positions[slot].ReadingMode) {
    case 1: return false;
    case 2: return true;
    case 0: {
      const qint16 orientation = context.deck.SlotOrientation[slot];
      if (orientation == 0) return false;
      if (orientation == 1) return true;
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

void DockBar(TableScene& table, PictureBox* bar) {
  ComputeTableMetrics(table);
  bar->show();
  table.bringToFront(bar);
}

}  // namespace

qint16& FaceShownFlag(AppContext& context, int slot) {
  // Slots 79 to 81 map to flag indexes 4 to 6, and any other slot is clamped into that range: slot
  // 10 reads index 4.
  return context.spread.SpecialBoxFlags.at(static_cast<size_t>(std::clamp(slot, 79, 81) - 79 + 4));
}

qint16& BoxCopyFlag(AppContext& context, int slot) {
  return context.spread.SpecialBoxFlags.at(static_cast<size_t>(std::clamp(slot, 79, 81) - 79 + 1));
}

// Flips the card and swaps the fixed reading modes 1 and 2, so a slot with a fixed mode also reads
// the other way.
void TurnSlotRound(AppContext& context, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  context.deck.SlotOrientation[slot] = FlipOrientation(context.deck.SlotOrientation[slot]);
  qint16& mode = context.spread.Positions[slot].ReadingMode;
  if (mode == 1) {
    mode = 2;
  } else if (mode == 2) {
    mode = 1;
  }
}

void SpecialBoxPressed(AppContext& context, TableScene& table, int slot, bool leftButton) {
  if (slot < kMeaningCardSlot || slot > kKeyCardSlot) return;
  PictureBox* box = table.specialBox(slot);
  // Before an opening is active, a left press only raises the box.
  if (!context.state.OpeningActive) {
    if (leftButton) table.bringToFront(box);
    return;
  }
  if (leftButton) {
    table.bringToFront(box);
    // The copy flag is set only while the meaning and image load; the face is marked as shown
    // afterwards.
    BoxCopyFlag(context, slot) = 1;
    ShowSlotMeaning(context, table, slot);
    LoadSlotImage(context, table, slot);
    table.bringToFront(box);
    BoxCopyFlag(context, slot) = 0;
    FaceShownFlag(context, slot) = 1;
  } else {
    // A right press turns the box face down again.
    box->setPicture(UprightBack(table, context.spread.Kind));
    FaceShownFlag(context, slot) = 0;
  }
}

void SpecialBoxHovered(AppContext& context, TableScene& table, int slot) {
  if (slot < kMeaningCardSlot || slot > kKeyCardSlot || context.state.SpreadListOpen) return;
  PictureBox* box = table.specialBox(slot);
  table.bringToFront(box);
  // Hovering shows the meaning only during a manual opening and only for a box whose face is
  // shown.
  if (!context.state.ManualOpening || FaceShownFlag(context, slot) != 1) return;
  ShowSlotMeaning(context, table, slot);
  BoxCopyFlag(context, slot) = 1;
  LoadSlotImage(context, table, slot);
  BoxCopyFlag(context, slot) = 0;
  table.bringToFront(box);
}

void SpecialBoxDoubleClicked(AppContext& context, TableScene& table, int slot) {
  if (slot < kMeaningCardSlot || slot > kKeyCardSlot || !context.state.ManualOpening) return;
  // Turned for the display and turned again afterwards; the second turn swaps a fixed mode 1 or 2
  // back.
  TurnSlotRound(context, slot);
  BoxCopyFlag(context, slot) = 1;
  ShowSlotMeaning(context, table, slot);
  LoadSlotImage(context, table, slot);
  table.bringToFront(table.specialBox(slot));
  BoxCopyFlag(context, slot) = 0;
  TurnSlotRound(context, slot);
}

void ShowCardMeaning(AppContext& context, TableScene& table) {
  // Everything is reset first, so a mode that uses one bar leaves no earlier text in the other.
  table.barCaption(0)->setCaption(UprightCaption());
  table.barCaption(1)->setCaption(ReversedCaption());
  table.upperBarText()->setCaption(QString());
  table.lowerBarText()->setCaption(QString());
  for (int i = 0; i < 4; ++i) table.panelLabel(i)->setCaption(QString());
  switch (context.spread.MeaningDisplayMode) {
    // Modes 0 and 4 use the panel, 1 uses both bars, 2 and 3 use one bar with upright or reversed
    // text, and 5 and 6 use one bar with the common meaning.
    case 0:
    case 4:
      ArrangeMeaningPanel(table);
      table.meaningPanel()->show();
      table.bringToFront(table.meaningPanel());
      break;
    case 1:
      DockBar(table, table.upperBar());
      DockBar(table, table.lowerBar());
      break;
    case 2:
      table.barCaption(0)->setCaption(QString());
      DockBar(table, table.upperBar());
      break;
    case 3:
      table.barCaption(1)->setCaption(QString());
      DockBar(table, table.lowerBar());
      break;
    case 5:
      table.barCaption(0)->setCaption(MeaningCaption());
      DockBar(table, table.upperBar());
      break;
    case 6:
      table.barCaption(1)->setCaption(MeaningCaption());
      DockBar(table, table.lowerBar());
      break;
    default: break;
  }
}

void ShowSlotMeaning(AppContext& context, TableScene& table, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  // Each line joins the label, the name and a meaning with " : " and is flattened to one line.
  const CardMeaning& texts = TextsOf(context, context.deck.SlotCard[slot]);
  const QString& label = context.spread.Positions[slot].LabelText;
  const QString uprightLine = BarLine(label + kSeparator + texts.Name + kSeparator + texts.Upright);
  const QString reversedLine = BarLine(label + kSeparator + texts.Name + kSeparator + texts.Reversed);
  const QString commonLine = BarLine(label + kSeparator + texts.Name + kSeparator + texts.Common);
  const std::optional<bool> reversed = ReadReversed(context, slot);
  AppState& state = context.state;
  switch (context.spread.MeaningDisplayMode) {
    case 0:
      // In mode 0, an orientation other than 0 or 1 leaves the panel as it was.
      if (!reversed) return;
      table.panelLabel(0)->setCaption(label);
      table.panelLabel(1)->setCaption(texts.Name);
      table.panelLabel(2)->setCaption(*reversed ? ReversedCaption() : UprightCaption());
      table.panelLabel(3)->setCaption(*reversed ? texts.Reversed : texts.Upright);
      // CommonMeaning tells whether the text shown is the single meaning read either way, as in
      // modes 4 to 6.
      state.CommonMeaning = false;
      break;
    case 1:
      table.barCaption(0)->setCaption(UprightCaption());
      table.barCaption(1)->setCaption(ReversedCaption());
      table.upperBarText()->setCaption(uprightLine);
      table.lowerBarText()->setCaption(reversedLine);
      state.CommonMeaning = false;
      break;
    case 2:
    case 3: {
      if (!reversed) return;
      TableLabel* title = table.barCaption(context.spread.MeaningDisplayMode == 2 ? 0 : 1);
      TableLabel* text = context.spread.MeaningDisplayMode == 2 ? table.upperBarText() : table.lowerBarText();
      title->setCaption(*reversed ? ReversedCaption() : UprightCaption());
      text->setCaption(*reversed ? reversedLine : uprightLine);
      state.CommonMeaning = false;
      break;
    }
    case 4:
      table.panelLabel(0)->setCaption(label);
      table.panelLabel(1)->setCaption(texts.Name);
      table.panelLabel(2)->setCaption(QString());
      table.panelLabel(3)->setCaption(texts.Common);
      state.CommonMeaning = true;
      break;
    case 5:
      table.barCaption(0)->setCaption(MeaningCaption());
      table.upperBarText()->setCaption(commonLine);
      state.CommonMeaning = true;
      break;
    case 6:
      table.barCaption(1)->setCaption(MeaningCaption());
      table.lowerBarText()->setCaption(commonLine);
      state.CommonMeaning = true;
      break;
    default: break;
  }
}

void ArrangeMeaningPanel(TableScene& table) {
  const PictureBox* panel = table.meaningPanel();
  const int width = panel->width();
  int top = kPanelTop;
  // The first three labels stack down from kPanelTop, each one font line high; the meaning fills
  // what is left below them.
  for (int i = 0; i < 3; ++i) {
    TableLabel* label = table.panelLabel(i);
    const int height = QFontMetrics(label->labelFont()).height();
    label->setFixedSize(QSize(width, height));
    label->moveTo(0, top);
    top += height;
  }
  // The meaning wraps inside the frame's border instead of running under it.
  TableLabel* meaning = table.panelLabel(3);
  // The inset is at most a quarter of the width: a width of 40 gives an inset of 10 and leaves 20
  // for text.
  const int inset = std::min(kMeaningInset, width / 4);
  meaning->setFixedSize(QSize(width - 2 * inset, std::max(0, panel->height() - top)));
  meaning->setAlignment(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
  meaning->moveTo(inset, top);
}

void LoadMeaningPanelFrame(AppContext& context, TableScene& table) {
  bool loaded = false;
  const QPixmap frame =
      LoadPictureInOrder(context.pictures, context.appDir, QStringLiteral("PICT/WAKU"), QPixmap(), &loaded);
  // The frame is replaced only when a picture was found; otherwise the panel keeps its current
  // picture.
  if (loaded) table.meaningPanel()->setPicture(frame);
}

void TakeMeaningCard(AppContext& context, TableScene& table) {
  SpreadDef& spread = context.spread;
  DeckState& deck = context.deck;
  const int position = spread.MeaningCardPosition;
  if (position < 1 || position > kMaxPositions) return;
  PictureBox* box = table.specialBox(kMeaningCardSlot);
  box->hide();
  box->setPicture(table.cardBox(position)->picture());
  // A card taken out earlier goes back to the deck list before the new one is removed.
  if (context.state.MeaningCardOutIndex != 0) ReturnToDeckList(deck, spread, kMeaningCardSlot);
  deck.SlotCard[kMeaningCardSlot] = deck.SlotCard[position];
  deck.SlotOrientation[kMeaningCardSlot] = deck.SlotOrientation[position];
  SpreadPosition& slot = spread.Positions[kMeaningCardSlot];
  slot.ReadingMode = spread.Positions[position].ReadingMode;
  slot.Placement = spread.Positions[position].Placement;
  slot.LabelText = QCoreApplication::translate("MeaningPanel", "意味札");
  context.state.MeaningCardOutIndex =
      static_cast<qint16>(RemoveFromDeckList(spread, deck.SlotCard[kMeaningCardSlot], false));
}

void DetermineKeyCard(AppContext& context, TableScene& table) {
  DeckState& deck = context.deck;
  SpreadDef& spread = context.spread;
  AppState& state = context.state;
  const int n = std::clamp<int>(spread.DeckCount, 0, kTarotCards);
  QString remaining;
  // Each deck card is written as two digits, so cards 7 and 23 give "0723" and entries can be cut
  // at even offsets.
  for (int k = 1; k <= n; ++k) remaining += QStringLiteral("%1").arg(deck.DeckOrder[k], 2, 10, QLatin1Char('0'));
  for (int i = 1; i <= std::clamp<int>(spread.PositionCount, 0, kMaxPositions); ++i) {
    QString kept;
    // Removes each laid card from the string, one position at a time; a stop request leaves the
    // key card unset.
    for (qsizetype at = 0; at + 1 < remaining.size(); at += 2) {
      if (context.run.StopRequested) return;
      const QStringView entry = QStringView(remaining).mid(at, 2);
      if (static_cast<int>(LeadingNumber(entry)) != deck.SlotCard[i]) kept += entry;
    }
    remaining = kept;
  }
  // The key card is the last deck card not laid, or 0 when none is left.
  const int key = remaining.size() >= 2 ? static_cast<int>(LeadingNumber(QStringView(remaining).right(2))) : 0;
  for (int k = 1; k <= n; ++k) {
    // If the deck order holds duplicates, the last matching position wins; with no match,
    // KeyDeckPosition keeps its previous value.
    if (deck.DeckOrder[k] == key) state.KeyDeckPosition = static_cast<qint16>(k);
  }
  const int at = std::clamp<int>(state.KeyDeckPosition, 0, kTarotCards);
  PutKeyCard(context, table, at >= 1 ? deck.DeckOrder[at] : 0, at >= 1 ? deck.DeckOrientation[at] : 0);
}

void PutKeyCard(AppContext& context, TableScene& table, qint16 card, qint16 orientation) {
  DeckState& deck = context.deck;
  SpreadDef& spread = context.spread;
  deck.SlotCard[kKeyCardSlot] = card;
  deck.SlotOrientation[kKeyCardSlot] = orientation;
  SpreadPosition& slot = spread.Positions[kKeyCardSlot];
  // The key slot reads by its orientation (mode 0) and has placement 0.
  slot.ReadingMode = 0;
  slot.Placement = 0;
  slot.LabelText = QCoreApplication::translate("MeaningPanel", "鍵札");
  // Orientation 1 loads the face with letter N and any other value with P; a face that fails to
  // load leaves the box's picture unchanged.
  const QChar letter = orientation == 1 ? QChar('N') : QChar('P');
  if (const auto face = LoadCardFace(context, spread.Kind, letter, card))
    table.specialBox(kKeyCardSlot)->setPicture(*face);
}

}  // namespace quillory
