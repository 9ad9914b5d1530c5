/*
 * Shows a radio button for each deck choice and a checkable list of the cards the spread's kind
 * offers, each row holding its card number. Clicking a button or checking a card pushes a deck
 * edit onto the undo stack through PushDesignEdit. refresh rebuilds the widgets from the spread
 * each time SpreadDesign::changed fires, so undo and redo show up here too. handPicking_ keeps the
 * hand-picked button chosen even when DeckChoiceOf would name another deck for the same cards.
 */
#include "designer/deck_choice_editor.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "datafiles/card_kind.h"
#include "datafiles/card_meaning_files.h"
#include "designer/design_commands.h"
#include "designer/design_edits.h"
#include "designer/spread_design.h"

namespace quillory {
namespace {

// Each entry's index becomes its button id and is cast to DeckChoice in choose, so this order has
// to match the DeckChoice values.
const char* const kDeckChoices[] = {QT_TRANSLATE_NOOP("quillory::DeckChoiceEditor", "大アルカナと小アルカナ（78枚）"),
                                    QT_TRANSLATE_NOOP("quillory::DeckChoiceEditor", "大アルカナのみ（22枚）"),
                                    QT_TRANSLATE_NOOP("quillory::DeckChoiceEditor", "小アルカナのみ（56枚）"),
                                    QT_TRANSLATE_NOOP("quillory::DeckChoiceEditor", "コートカード（16枚）"),
                                    QT_TRANSLATE_NOOP("quillory::DeckChoiceEditor", "カードを選ぶ"),
                                    QT_TRANSLATE_NOOP("quillory::DeckChoiceEditor", "ルーン（25枚）")};

// Gives the card number as two zero-padded digits, two spaces and the name; card 5 becomes "05  "
// and its name. The card number is used directly as the index into the rune or tarot table.
QString CardEntry(const CardMeanings& names, int kind, int card) {
  const QString& name =
      IsRune(kind) ? names.Rune.at(static_cast<size_t>(card)).Name : names.Tarot.at(static_cast<size_t>(card)).Name;
  return QStringLiteral("%1  ").arg(card, 2, 10, QLatin1Char('0')) + name;
}

}  // namespace

DeckChoiceEditor::DeckChoiceEditor(SpreadDesign& design, QUndoStack& stack, const CardMeanings& cards, QWidget* parent)
    : QWidget(parent), design_(design), stack_(stack), names_(cards) {
  choices_ = new QButtonGroup(this);
  auto* layout = new QVBoxLayout(this);
  for (int choice = 0; choice < static_cast<int>(std::size(kDeckChoices)); ++choice) {
    auto* button = new QRadioButton(tr(kDeckChoices[choice]), this);
    choices_->addButton(button, choice);
    layout->addWidget(button);
  }
  cards_ = new QListWidget(this);
  cards_->setAccessibleName(tr("使うカード"));
  layout->addWidget(cards_, 1);
  // handPicking_ is set before choose so that the refresh after it keeps the hand-picked button
  // and list state even when no edit is pushed, as in read-only mode.
  connect(choices_, &QButtonGroup::idClicked, this, [this](int choice) {
    handPicking_ = choice == static_cast<int>(DeckChoice::HandPicked);
    choose(choice);
    refresh();
  });
  // Fires only for user changes, because refresh blocks this list's signals while it sets check
  // states.
  connect(cards_, &QListWidget::itemChanged, this, [this] { choose(static_cast<int>(DeckChoice::HandPicked)); });
  connect(&design_, &SpreadDesign::changed, this, &DeckChoiceEditor::refresh);
  refresh();
}

QAbstractButton* DeckChoiceEditor::button(int choice) const { return choices_->button(choice); }

void DeckChoiceEditor::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  for (QAbstractButton* b : choices_->buttons()) b->setEnabled(!readOnly);
  refresh();
}

void DeckChoiceEditor::reset() {
  handPicking_ = false;
  refresh();
}

// Reads the checked rows' card numbers from Qt::UserRole. Only the hand-picked choice uses them;
// every other choice passes the spread's current cards to SetDeck.
void DeckChoiceEditor::choose(int choice) {
  if (readOnly_) return;
  QList<int> picked;
  for (int row = 0; row < cards_->count(); ++row) {
    if (cards_->item(row)->checkState() == Qt::Checked) picked.append(cards_->item(row)->data(Qt::UserRole).toInt());
  }
  PushDesignEdit(stack_, design_, tr("デッキ"), [choice, &picked](SpreadDef& s) {
    SetDeck(s, static_cast<DeckChoice>(choice),
            choice == static_cast<int>(DeckChoice::HandPicked) ? picked : DeckCards(s));
    return true;
  });
}

void DeckChoiceEditor::refresh() {
  const SpreadDef& s = design_.spread();
  const DeckChoice choice = handPicking_ ? DeckChoice::HandPicked : DeckChoiceOf(s);
  if (QAbstractButton* b = choices_->button(static_cast<int>(choice))) b->setChecked(true);
  // Without the blocker, each setCheckState below would emit itemChanged and push a hand-picked
  // edit.
  const QSignalBlocker blocker(cards_);
  const int count = IsRune(s.Kind) ? kRuneCards : kTarotCards;
  // The list is made again only when the kind changes; its rows are card numbers 1 up.
  if (cards_->count() != count) {
    cards_->clear();
    for (int card = 1; card <= count; ++card) {
      auto* item = new QListWidgetItem(CardEntry(names_, s.Kind, card), cards_);
      item->setData(Qt::UserRole, card);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
  }
  const QList<int> inDeck = DeckCards(s);
  for (int row = 0; row < cards_->count(); ++row) {
    // Row r holds card r + 1, as built above.
    cards_->item(row)->setCheckState(inDeck.contains(row + 1) ? Qt::Checked : Qt::Unchecked);
  }
  // The list can be edited only while picking by hand and not read-only.
  cards_->setEnabled(!readOnly_ && choice == DeckChoice::HandPicked);
}

}  // namespace quillory
