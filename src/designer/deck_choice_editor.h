#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QListWidget;
class QUndoStack;

namespace quillory {

struct CardMeanings;
class SpreadDesign;

// The cards a spread's deck is made of: all 78, the majors, the minors, the court cards, cards
// picked by hand from a list, or the runes. Each choice is one undo step.
class DeckChoiceEditor : public QWidget {
  Q_OBJECT

 public:
  DeckChoiceEditor(SpreadDesign& design, QUndoStack& stack, const CardMeanings& cards, QWidget* parent = nullptr);

  void setReadOnly(bool readOnly);
  // The choice's button (a DeckChoice).
  QAbstractButton* button(int choice) const;
  // The cards to pick from, checked when in the deck.
  QListWidget* cards() const { return cards_; }
  // Starts over for another spread: the choice shown is the one its deck is.
  void reset();

 private:
  void choose(int choice);
  void refresh();

  SpreadDesign& design_;
  QUndoStack& stack_;
  const CardMeanings& names_;
  QButtonGroup* choices_ = nullptr;
  QListWidget* cards_ = nullptr;
  bool readOnly_ = false;
  // Picking by hand stays chosen even when the cards picked make up a named deck.
  bool handPicking_ = false;
};

}  // namespace quillory
