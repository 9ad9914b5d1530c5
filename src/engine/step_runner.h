#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

#include "display/table_element.h"
#include "session/run_control.h"

namespace quillory {

class AppContext;
class TableScene;

// The windows a step opens; the application shell owns them. Each opens its window, or brings it
// to the front when it is open already.
struct StepWindows {
  std::function<void()> showDescription;  // action 2
  std::function<void()> showResults;      // action 30
};

// What the user's next proceed leads to, seen from a step that waits for it.
enum class AfterWait {
  GoesOn,       // another step waits for the user before anything ends
  EndsSpread,   // the spread ends and the table goes back to the start screen
  StartsAgain,  // a jump clears the table and runs the program again
  EndsProgram,  // the program runs out; the table stays as it is
};

// The words a step's wait shows about what the proceed does, and whether they stay when the wait
// is over (the program has ended by then).
struct ProceedNote {
  QString text;
  bool outlastsWait = false;
};

// Runs the spread's program: "00" and then each action code of the program in turn, once the
// user gives the start command, each step waiting for the user where its action asks for it.
class StepRunner : public QObject {
  Q_OBJECT

 public:
  StepRunner(AppContext& context, TableScene& table, QObject* parent = nullptr);

  // The start button: starts the program when it waits for its start, otherwise proceeds.
  void startCommand();
  // The right button on the table, a card, a position label, a card name or the message: the
  // same, while no card motion runs and a spread is on the table.
  void tableStartCommand();

  // The whole step list; true when it ran to its end, false when it was stopped or aborted.
  QCoro::Task<bool> runNextStep(RunTicket ticket);
  // One action code; false only when a wait of the code was ended by a stop. A step that waits for
  // the user to proceed shows the note meanwhile, where no written message holds the table.
  QCoro::Task<bool> dispatchAction(int code, RunTicket ticket, ProceedNote note = {});
  // The tidying after every step: the start button, and the end of an opening step.
  QCoro::Task<> finishStep(int code, RunTicket ticket);

  // How many runs are under way (one, or an old one still ending after a new one began).
  int runsUnderWay() const { return runsUnderWay_; }

  // The words for a wait after which the proceed does what after says; readingDone when this pass
  // through the program has drawn its cards. Empty when there is nothing to tell.
  static ProceedNote NoteFor(AfterWait after, bool readingDone);

  StepWindows windows;

 private:
  QCoro::Task<bool> openingWait(RunTicket ticket, bool byHand, ProceedNote note);
  void abortRun();
  void endSpread();
  void onPressed(TableElement element, int index, Qt::MouseButton button, QPointF point);

  AppContext& context_;
  TableScene& table_;
  int runsUnderWay_ = 0;
};

// The action code of entry e of a step list; an empty or non-numeric pair is 0.
int StepCode(const QString& steps, int e);

// What the proceed that ends the wait of entry e leads to: the entries after e are followed up to
// the first that waits for the user again, ends the spread or jumps.
AfterWait WhatFollows(const AppContext& context, const QString& steps, int e);

}  // namespace quillory
