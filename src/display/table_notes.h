#pragma once

#include <QPointer>
#include <QString>

#include "session/run_control.h"

namespace quillory {

class AppContext;
class TableScene;

// What a wait for the user's clicks on the table asks for.
enum class ClickWait {
  OpenCards,           // action 28: the cards turned face up one by one
  ChooseSignificator,  // 18
  ChooseStartCard,     // 23: the card the interval draw starts from
  ChooseCards,         // 24: as many cards as the spread has positions
  CutRow,              // 14, 15: cuts, as many as the user likes
  FirstCut,            // 20, 21
  SecondCut,           // 21
  TurnDeck,            // 19: the whole deck as one pile
  TurnPiles,           // 20, 21 once the piles lie
  ReverseRow,          // 13: the reversal button
  DrawAtRandom,        // 25: the select button
};

// The words for a wait, or empty where the table offers nothing to click (a pile whose top and
// bottom the spread's meaning mode keeps).
QString ClickGuidanceText(const AppContext& context, ClickWait wait);

// The program's own word to the user in the table's message label, in its colours, low on the
// table above the menu bar (and above a lower meaning bar) and behind the cards, so it never takes
// a card's click. A spread's written message keeps the label: then nothing shows and the answer is
// false. An empty text takes the program's note away.
bool ShowTableNote(TableScene& table, const QString& text);
// Takes the program's note away when it still shows that text (any note, for an empty text); a
// written message stays.
void HideTableNote(TableScene& table, const QString& text = QString());

// A note for as long as the object lives (a wait, as a rule): it goes with it, unless a newer run
// has the table by then. A stopped run shows none.
class TableNote {
 public:
  TableNote(AppContext& context, TableScene& table);
  ~TableNote();
  TableNote(const TableNote&) = delete;
  TableNote& operator=(const TableNote&) = delete;

  // Shows the text in place of what this note showed; false when a written message holds the label.
  bool show(const QString& text);
  void hide();
  // Leaves the words on the table when the object goes (the program has ended under them).
  void keep() { text_.clear(); }
  // What this note shows now; empty when it shows nothing.
  const QString& text() const { return text_; }

 private:
  QPointer<TableScene> table_;
  RunTicket ticket_;
  QString text_;
};

// The words for a wait for clicks while it lasts, where the spread has them on.
class ClickGuidance : public TableNote {
 public:
  ClickGuidance(AppContext& context, TableScene& table, ClickWait wait);
};

}  // namespace quillory
