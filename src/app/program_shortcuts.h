#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class QWidget;

namespace quillory {

// The program's own keys (the fourth row's commands, the help): they work from every window of the
// program, whatever has the focus. A text field that binds the same keys for itself (Ctrl+D
// deleting, Ctrl+E going to the line's end on Linux) gives them up to the program's command.
// A modal window (a message box, the real-deck entry) keeps them until it is closed.
class ProgramShortcuts : public QObject {
 public:
  explicit ProgramShortcuts(QWidget* owner);
  ~ProgramShortcuts() override;

  void add(const QKeySequence& keys, std::function<void()> command);
  bool owns(const QKeySequence& keys) const { return keys_.contains(keys); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* owner_;
  QList<QKeySequence> keys_;
};

}  // namespace quillory
