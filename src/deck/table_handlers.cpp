/*
 * Turns mouse input on the table into the choices the deck operations wait for. A press sets the
 * given flag of each active mode in DeckModes, or signals proceed on a right click, then wakes the
 * pacing so the waiting code sees the change. Pile buttons turn a pile, and pile drags swap two
 * cut piles with their captions and ranges. Hovering shows a hint from CardHint and brings panels
 * and bars forward. rightPressedOnPileButton_ and draggingPile_ carry a press over to its release.
 */
#include "deck/table_handlers.h"

#include <QCoreApplication>

#include "datafiles/card_kind.h"
#include "deck/opening.h"
#include "deck/proceed.h"
#include "display/control_look.h"
#include "display/sounds.h"
#include "display/table_items.h"
#include "display/table_scene.h"
#include "results/meaning_panel.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// These are the two captions a pile's turn button switches between. turnPile ignores a button that
// shows anything else.
const QString kAsItLies = QStringLiteral("　天　　　地　");
const QString kTurnedRound = QStringLiteral("　地　　　天　");

void PlayAsync(AppContext& context, int n) {
  // The sound task is dropped without being awaited, so the handler goes on at once.
  [[maybe_unused]] auto sound = PlayEffectSound(context, n, static_cast<int>(SoundMode::Async));
}

}  // namespace

QString CardHint(const AppContext& context, int k) {
  const DeckModes& m = context.modes;
  const SpreadDef& spread = context.spread;
  // The first active mode decides the hint, in the order significator, interval, cuts, chosen.
  // With no mode active the hint is empty.
  if (m.Significator.active) {
    const bool rune = IsRune(spread.Kind);
    QString name;
    // A number outside the kind's card range leaves the name empty.
    if (rune && k >= 1 && k <= kRuneCards) name = context.cards.Rune[k].Name;
    if (!rune && k >= 1 && k <= kTarotCards) name = context.cards.Tarot[k].Name;
    return QCoreApplication::translate("DeckOperations", "カード選択  %1\r\n%2").arg(k).arg(name);
  }
  if (m.Interval.active)
    return QCoreApplication::translate("DeckOperations", "カード選択  %1 ／ %2").arg(k).arg(spread.DeckCount);
  if (m.SwapCut.active || m.ReverseCut.active || m.CutTwo.active || m.CutThree.active) {
    // A cut is named by the two cards it falls between, so k = 5 shows 4 and 5.
    return QCoreApplication::translate("DeckOperations", "カット位置  %1｜%2").arg(k - 1).arg(k);
  }
  if (m.Chosen.active) {
    return QCoreApplication::translate("DeckOperations", "選択数　%1　／　%2　　番号  %3 ／ %4")
        .arg(m.ChosenCount)
        .arg(spread.PositionCount)
        .arg(k)
        .arg(spread.DeckCount);
  }
  return QString();
}

DeckTableHandlers::DeckTableHandlers(AppContext& context, TableScene& table, QObject* parent)
    : QObject(parent), context_(context), table_(table) {
  connect(&table_, &TableScene::pressed, this, &DeckTableHandlers::onPressed);
  connect(&table_, &TableScene::released, this, &DeckTableHandlers::onReleased);
  connect(&table_, &TableScene::moved, this, &DeckTableHandlers::onMoved);
  connect(&table_, &TableScene::doubleClicked, this, &DeckTableHandlers::onDoubleClicked);
}

int DeckTableHandlers::specialSlotOf(TableElement element) {
  switch (element) {
    case TableElement::MeaningCardBox: return kMeaningCardSlot;
    case TableElement::SignificatorBox: return kSignificatorSlot;
    case TableElement::KeyCardBox: return kKeyCardSlot;
    default: return 0;
  }
}

void DeckTableHandlers::onDoubleClicked(TableElement element, int index, Qt::MouseButton button, QPointF) {
  if (button != Qt::LeftButton) return;
  if (element == TableElement::CardBox && index >= 1 && index <= kTarotCards) {
    PeekOtherOrientation(context_, table_, index);
  }
  // specialSlotOf gives 0 for any other element, which skips this call.
  if (const int slot = specialSlotOf(element)) SpecialBoxDoubleClicked(context_, table_, slot);
}

void DeckTableHandlers::wake() { context_.pacing().wake(); }

void DeckTableHandlers::cardPressed(int k) {
  DeckModes& m = context_.modes;
  // The clicked box is stored before any flag is set, so the woken operation can read which card
  // was pressed.
  m.ClickedBox = static_cast<qint16>(k);
  if (context_.state.OpeningActive || context_.state.ManualOpening) OpenCard(context_, table_, k);
  if (m.Significator.active) m.Significator.given = true;
  if (m.Interval.active) m.Interval.given = true;
  // A click on any card during a shuffle ends that shuffle.
  if (context_.state.ShuffleRunning) EndShuffle(context_, table_);
  // A cut lies between two cards: the first card of the row never makes one.
  if (m.SwapCut.active && k != 1) m.SwapCut.given = true;
  if (m.ReverseCut.active && k != 1) m.ReverseCut.given = true;
  if (m.Chosen.active) {
    m.Chosen.given = true;
    PlayAsync(context_, 1);
  }
  if (m.CutTwo.active && k != 1) m.CutTwo.given = true;
  if (m.CutThree.active) {
    // At least one card must stay on each side of the cuts still to come.
    const bool firstCutMade = table_.pileBox(0)->isVisible();
    // Before the first cut, card 1 and the last card are refused. After it, the card equal to
    // PileFrom[1] is refused.
    const bool refused = firstCutMade ? k == m.PileFrom[1] : k == 1 || k == context_.spread.DeckCount;
    if (!refused) m.CutThree.given = true;
  }
  // This wakes the waiting operation even when no flag changed.
  wake();
}

void DeckTableHandlers::cardHovered(int k) {
  const QString hint = CardHint(context_, k);
  if (!hint.isEmpty()) table_.selectedNumber()->setCaption(hint);
}

void DeckTableHandlers::turnPile(int slot) {
  DeckModes& m = context_.modes;
  if (!m.TopBottom.active && !m.CutTwo.active && !m.CutThree.active) return;
  TableLabel* button = table_.topBottomButton(slot);
  // The sound plays before the caption is checked, so it sounds even when the caption is neither
  // of the two.
  PlayAsync(context_, 1);
  if (button->caption() == kAsItLies) {
    button->setCaption(kTurnedRound);
  } else if (button->caption() == kTurnedRound) {
    button->setCaption(kAsItLies);
  } else {
    return;
  }
  // A single pile turns at once; cut piles turn when they are put together again.
  if (m.TopBottom.active) {
    // Orientations flip for the first DeckCount cards, never beyond kTarotCards.
    for (int i = 1; i <= std::min<int>(context_.spread.DeckCount, kTarotCards); ++i) {
      context_.deck.DeckOrientation[i] = FlipOrientation(context_.deck.DeckOrientation[i]);
    }
  }
}

void DeckTableHandlers::dropPile(int target) {
  DeckModes& m = context_.modes;
  const int from = m.PressedPile;
  // Dropping a pile on itself, or using an index outside 0 to 2, does nothing.
  if (target == from || target < 0 || target > 2 || from < 0 || from > 2) return;
  if (m.TopBottom.active || (!m.CutTwo.active && !m.CutThree.active)) return;
  PlayAsync(context_, 1);
  const auto swapCaptions = [](TableLabel* a, TableLabel* b) {
    const QString caption = a->caption();
    a->setCaption(b->caption());
    b->setCaption(caption);
  };
  swapCaptions(table_.rangeLabel(from), table_.rangeLabel(target));
  swapCaptions(table_.topBottomButton(from), table_.topBottomButton(target));
  // Ids and ranges swap along with the captions, so each pile's data follows the pile to its new
  // slot.
  std::swap(m.PileId[from], m.PileId[target]);
  std::swap(m.PileFrom[from], m.PileFrom[target]);
  std::swap(m.PileTo[from], m.PileTo[target]);
}

void DeckTableHandlers::onPressed(TableElement element, int index, Qt::MouseButton button, QPointF) {
  DeckModes& m = context_.modes;
  if (const int slot = specialSlotOf(element)) {
    // Special boxes take left and right presses and are told which one it was. Other buttons do
    // nothing here.
    if (button == Qt::LeftButton || button == Qt::RightButton)
      SpecialBoxPressed(context_, table_, slot, button == Qt::LeftButton);
    return;
  }
  if (element == TableElement::CardBox) {
    if (button == Qt::LeftButton && index >= 1 && index <= kTarotCards) cardPressed(index);
    return;
  }
  if (element == TableElement::SelectedNumber || element == TableElement::RangeLabel) {
    // A right press on the number or range label tells the waiting operation to go on.
    if (button == Qt::RightButton) SignalProceed(context_, table_);
    return;
  }
  if (element == TableElement::ReverseButton || element == TableElement::SelectButton) {
    const bool reverse = element == TableElement::ReverseButton;
    TableLabel* label = reverse ? table_.reverseButton() : table_.selectButton();
    if (button == Qt::RightButton) {
      SignalProceed(context_, table_);
    } else if (button == Qt::LeftButton) {
      // The button is drawn sunken on press, and the release raises it again.
      DrawTableFrame(context_.messages, table_, label, FrameState::Sunken, false);
      if (reverse && m.Reverse.active) m.Reverse.given = true;
      if (!reverse && m.Random.active) m.Random.given = true;
      wake();
    }
    return;
  }
  if (element == TableElement::TopBottomButton && index >= 0 && index <= 2) {
    // This is remembered for the release, which must not redraw a frame after a right press has
    // erased the drawings.
    rightPressedOnPileButton_ = button == Qt::RightButton;
    if (button == Qt::LeftButton) {
      DrawTableFrame(context_.messages, table_, table_.topBottomButton(index), FrameState::Sunken, false);
      turnPile(index);
    } else if (button == Qt::RightButton) {
      SignalProceed(context_, table_);
      table_.surface()->eraseDrawings();
    }
    return;
  }
  if (element == TableElement::PileBox && index >= 0 && index <= 2) {
    // Any press records the pile, but only a left press during a cut starts a drag.
    m.PressedPile = static_cast<qint16>(index);
    if (button == Qt::LeftButton) draggingPile_ = m.CutTwo.active || m.CutThree.active;
    if (button == Qt::RightButton) SignalProceed(context_, table_);
  }
}

void DeckTableHandlers::onReleased(TableElement element, int index, Qt::MouseButton button, QPointF point) {
  const DeckModes& m = context_.modes;
  if (element == TableElement::ReverseButton) {
    // The press may have hidden the button; its pressed frame must not stay behind.
    if (!table_.reverseButton()->isVisible()) {
      table_.surface()->eraseDrawings();
    } else if (m.Reverse.active) {
      DrawTableFrame(context_.messages, table_, table_.reverseButton(), FrameState::Raised, false);
    }
    return;
  }
  if (element == TableElement::SelectButton) {
    if (m.Random.active) DrawTableFrame(context_.messages, table_, table_.selectButton(), FrameState::Raised, false);
    return;
  }
  if (element == TableElement::TopBottomButton && index >= 0 && index <= 2) {
    if (rightPressedOnPileButton_) {
      table_.surface()->eraseDrawings();
    } else if (table_.topBottomButton(index)->isVisible()) {
      DrawTableFrame(context_.messages, table_, table_.topBottomButton(index), FrameState::Raised, false);
    }
    // This is cleared on every release so the next press starts afresh.
    rightPressedOnPileButton_ = false;
    return;
  }
  if (element == TableElement::PileBox && button == Qt::LeftButton && draggingPile_) {
    draggingPile_ = false;
    const QGraphicsItem* under = table_.elementAt(point);
    // A drop counts only on a pile box, and dropPile uses that box's index.
    if (under != nullptr && TableItemElement(*under) == TableElement::PileBox) dropPile(TableItemIndex(*under));
  }
}

void DeckTableHandlers::onMoved(TableElement element, int index, Qt::MouseButtons, QPointF) {
  // The manual shuffle moves a card whenever the mouse moves, wherever on the table it is.
  if (context_.modes.ManualShuffleActive) {
    // Moves are counted before the spread-list check, so the manual shuffle sees them even while
    // that list is open.
    ++context_.modes.PointerMoves;
    wake();
  }
  // While the spread list is open the move only brings that window back (the main window does).
  if (context_.state.SpreadListOpen) return;
  if (element == TableElement::CardBox && index >= 1 && index <= kTarotCards) {
    HoverOpenedCard(context_, table_, index);
    cardHovered(index);
  }
  if (const int slot = specialSlotOf(element)) SpecialBoxHovered(context_, table_, slot);
  if (element == TableElement::MeaningPanel || element == TableElement::PanelLabel) {
    table_.bringToFront(table_.meaningPanel());
  }
  // Bar text with index 0 belongs to the upper bar, and bar text with index 1 to the lower.
  const bool upperBar = element == TableElement::UpperBar || element == TableElement::UpperBarCaption ||
                        (element == TableElement::BarText && index == 0);
  const bool lowerBar = element == TableElement::LowerBar || element == TableElement::LowerBarCaption ||
                        (element == TableElement::BarText && index == 1);
  if (upperBar) table_.bringToFront(table_.upperBar());
  if (lowerBar) table_.bringToFront(table_.lowerBar());
}

}  // namespace quillory
