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
  // One action code; false only when a wait of the code was ended by a stop.
  QCoro::Task<bool> dispatchAction(int code, RunTicket ticket);
  // The tidying after every step: the start button, and the end of an opening step.
  QCoro::Task<> finishStep(int code, RunTicket ticket);

  // How many runs are under way (one, or an old one still ending after a new one began).
  int runsUnderWay() const { return runsUnderWay_; }

  StepWindows windows;

 private:
  QCoro::Task<bool> openingWait(RunTicket ticket);
  void abortRun();
  void endSpread();
  void onPressed(TableElement element, int index, Qt::MouseButton button, QPointF point);

  AppContext& context_;
  TableScene& table_;
  int runsUnderWay_ = 0;
};

// The action code of entry e of a step list; an empty or non-numeric pair is 0.
int StepCode(const QString& steps, int e);

}  // namespace quillory
