#include "deck/table_handlers.h"

#include "datafiles/card_kind.h"
#include "session/app_context.h"
#include "deck/opening.h"
#include "deck/proceed.h"
#include "display/control_look.h"
#include "display/sounds.h"
#include "display/table_items.h"
#include "display/table_scene.h"
#include "results/meaning_panel.h"

namespace quillory {
namespace {

const QString kAsItLies = QStringLiteral("　天　　　地　");
const QString kTurnedRound = QStringLiteral("　地　　　天　");

void PlayAsync(AppContext& context, int n) {
  [[maybe_unused]] auto sound = PlayEffectSound(context, n, static_cast<int>(SoundMode::Async));
}

}  // namespace

QString CardHint(const AppContext& context, int k) {
  const DeckModes& m = context.modes;
  const SpreadDef& spread = context.spread;
  if (m.SignificatorActive == 1) {
    const bool rune = IsRune(spread.Kind);
    QString name;
    if (rune && k >= 1 && k <= kRuneCards) name = context.cards.Rune[k].Name;
    if (!rune && k >= 1 && k <= kTarotCards) name = context.cards.Tarot[k].Name;
    return QStringLiteral("カード選択  %1\r\n%2").arg(k).arg(name);
  }
  if (m.IntervalMode == 1) return QStringLiteral("カード選択  %1 ／ %2").arg(k).arg(spread.DeckCount);
  if (m.SwapCutMode == 1 || m.ReverseCutMode == 1 || m.CutTwoMode == 1 || m.CutThreeMode == 1) {
    return QStringLiteral("カット位置  %1｜%2").arg(k - 1).arg(k);
  }
  if (m.ChosenMode == 1) {
    return QStringLiteral("選択数　%1　／　%2　　番号  %3 ／ %4")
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
  if (const int slot = specialSlotOf(element)) SpecialBoxDoubleClicked(context_, table_, slot);
}

void DeckTableHandlers::wake() { context_.pacing().wake(); }

void DeckTableHandlers::cardPressed(int k) {
  DeckModes& m = context_.modes;
  m.ClickedBox = static_cast<qint16>(k);
  if (context_.state.OpeningActive == 1 || context_.state.ManualOpening == 1) OpenCard(context_, table_, k);
  if (m.SignificatorActive == 1) m.SignificatorPicked = -1;
  if (m.IntervalMode == 1) m.IntervalChosen = -1;
  if (context_.state.ShuffleRunning == 1) EndShuffle(context_, table_);
  // A cut lies between two cards: the first card of the row never makes one.
  if (m.SwapCutMode == 1 && k != 1) m.SwapCutChosen = -1;
  if (m.ReverseCutMode == 1 && k != 1) m.ReverseCutChosen = -1;
  if (m.ChosenMode == 1) {
    m.ChosenClick = 1;
    PlayAsync(context_, 1);
  }
  if (m.CutTwoMode == 1 && k != 1) m.CutTwoChosen = -1;
  if (m.CutThreeMode == 1) {
    // At least one card must stay on each side of the cuts still to come.
    const bool firstCutMade = table_.pileBox(0)->isVisible();
    const bool refused = firstCutMade ? k == m.PileFrom[1] : k == 1 || k == context_.spread.DeckCount;
    if (!refused) m.CutThreeChosen = -1;
  }
  wake();
}

void DeckTableHandlers::cardHovered(int k) {
  const QString hint = CardHint(context_, k);
  if (!hint.isEmpty()) table_.selectedNumber()->setCaption(hint);
}

void DeckTableHandlers::turnPile(int slot) {
  DeckModes& m = context_.modes;
  if (m.TopBottomMode != 1 && m.CutTwoMode != 1 && m.CutThreeMode != 1) return;
  TableLabel* button = table_.topBottomButton(slot);
  PlayAsync(context_, 1);
  if (button->caption() == kAsItLies) {
    button->setCaption(kTurnedRound);
  } else if (button->caption() == kTurnedRound) {
    button->setCaption(kAsItLies);
  } else {
    return;
  }
  // A single pile turns at once; cut piles turn when they are put together again.
  if (m.TopBottomMode == 1) {
    for (int i = 1; i <= std::min<int>(context_.spread.DeckCount, kTarotCards); ++i) {
      context_.deck.DeckOrientation[i] = FlipOrientation(context_.deck.DeckOrientation[i]);
    }
  }
}

void DeckTableHandlers::dropPile(int target) {
  DeckModes& m = context_.modes;
  const int from = m.PressedPile;
  if (target == from || target < 0 || target > 2 || from < 0 || from > 2) return;
  if (m.TopBottomMode == 1 || (m.CutTwoMode != 1 && m.CutThreeMode != 1)) return;
  PlayAsync(context_, 1);
  const auto swapCaptions = [](TableLabel* a, TableLabel* b) {
    const QString caption = a->caption();
    a->setCaption(b->caption());
    b->setCaption(caption);
  };
  swapCaptions(table_.rangeLabel(from), table_.rangeLabel(target));
  swapCaptions(table_.topBottomButton(from), table_.topBottomButton(target));
  std::swap(m.PileId[from], m.PileId[target]);
  std::swap(m.PileFrom[from], m.PileFrom[target]);
  std::swap(m.PileTo[from], m.PileTo[target]);
}

void DeckTableHandlers::onPressed(TableElement element, int index, Qt::MouseButton button, QPointF) {
  DeckModes& m = context_.modes;
  if (const int slot = specialSlotOf(element)) {
    if (button == Qt::LeftButton || button == Qt::RightButton) SpecialBoxPressed(context_, table_, slot, button == Qt::LeftButton);
    return;
  }
  if (element == TableElement::CardBox) {
    if (button == Qt::LeftButton && index >= 1 && index <= kTarotCards) cardPressed(index);
    return;
  }
  if (element == TableElement::SelectedNumber || element == TableElement::RangeLabel) {
    if (button == Qt::RightButton) SignalProceed(context_, table_);
    return;
  }
  if (element == TableElement::ReverseButton || element == TableElement::SelectButton) {
    const bool reverse = element == TableElement::ReverseButton;
    TableLabel* label = reverse ? table_.reverseButton() : table_.selectButton();
    if (button == Qt::RightButton) {
      SignalProceed(context_, table_);
    } else if (button == Qt::LeftButton) {
      DrawTableFrame(context_.messages, table_, label, FrameState::Sunken, false);
      if (reverse && m.ReverseMode == 1) m.ReversePressed = -1;
      if (!reverse && m.RandomMode == 1) m.RandomPick = -1;
      wake();
    }
    return;
  }
  if (element == TableElement::TopBottomButton && index >= 0 && index <= 2) {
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
    m.PressedPile = static_cast<qint16>(index);
    if (button == Qt::LeftButton) draggingPile_ = m.CutTwoMode == 1 || m.CutThreeMode == 1;
    if (button == Qt::RightButton) SignalProceed(context_, table_);
  }
}

void DeckTableHandlers::onReleased(TableElement element, int index, Qt::MouseButton button, QPointF point) {
  const DeckModes& m = context_.modes;
  if (element == TableElement::ReverseButton) {
    // The press may have hidden the button; its pressed frame must not stay behind.
    if (!table_.reverseButton()->isVisible()) {
      table_.surface()->eraseDrawings();
    } else if (m.ReverseMode == 1) {
      DrawTableFrame(context_.messages, table_, table_.reverseButton(), FrameState::Raised, false);
    }
    return;
  }
  if (element == TableElement::SelectButton) {
    if (m.RandomMode == 1) DrawTableFrame(context_.messages, table_, table_.selectButton(), FrameState::Raised, false);
    return;
  }
  if (element == TableElement::TopBottomButton && index >= 0 && index <= 2) {
    if (rightPressedOnPileButton_) {
      table_.surface()->eraseDrawings();
    } else if (table_.topBottomButton(index)->isVisible()) {
      DrawTableFrame(context_.messages, table_, table_.topBottomButton(index), FrameState::Raised, false);
    }
    rightPressedOnPileButton_ = false;
    return;
  }
  if (element == TableElement::PileBox && button == Qt::LeftButton && draggingPile_) {
    draggingPile_ = false;
    const QGraphicsItem* under = table_.elementAt(point);
    if (under != nullptr && TableItemElement(*under) == TableElement::PileBox) dropPile(TableItemIndex(*under));
  }
}

void DeckTableHandlers::onMoved(TableElement element, int index, Qt::MouseButtons, QPointF) {
  // The manual shuffle moves a card whenever the mouse moves, wherever on the table it is.
  if (context_.modes.ManualShuffleActive == 1) {
    ++context_.modes.PointerMoves;
    wake();
  }
  // While the spread list is open the move only brings that window back (the main window does).
  if (context_.state.SpreadListOpen == 1) return;
  if (element == TableElement::CardBox && index >= 1 && index <= kTarotCards) {
    HoverOpenedCard(context_, table_, index);
    cardHovered(index);
  }
  if (const int slot = specialSlotOf(element)) SpecialBoxHovered(context_, table_, slot);
  if (element == TableElement::MeaningPanel || element == TableElement::PanelLabel) {
    table_.bringToFront(table_.meaningPanel());
  }
  const bool upperBar = element == TableElement::UpperBar || element == TableElement::UpperBarCaption ||
                        (element == TableElement::BarText && index == 0);
  const bool lowerBar = element == TableElement::LowerBar || element == TableElement::LowerBarCaption ||
                        (element == TableElement::BarText && index == 1);
  if (upperBar) table_.bringToFront(table_.upperBar());
  if (lowerBar) table_.bringToFront(table_.lowerBar());
}

}  // namespace quillory
