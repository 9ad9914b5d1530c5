#pragma once

#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <utility>

namespace quillory {

// A one-line editor placed over a caption: Enter commits the text, losing the focus leaves it.
class CommitLineEdit : public QLineEdit {
 public:
  CommitLineEdit(QWidget* parent, std::function<void()> commit, std::function<void()> cancel)
      : QLineEdit(parent), commit_(std::move(commit)), cancel_(std::move(cancel)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      commit_();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    cancel_();
  }

 private:
  std::function<void()> commit_;
  std::function<void()> cancel_;
};

}  // namespace quillory
