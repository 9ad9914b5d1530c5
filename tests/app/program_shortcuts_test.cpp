#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "app/program_shortcuts.h"
#include "support/keyboard.h"

namespace quillory {
namespace {

// A text field that binds every Ctrl key for itself, as fields with emacs-like bindings do.
class GreedyField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  int ownKeys = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ControlModifier)) {
      event->accept();
      return true;
    }
    return QLineEdit::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() != Qt::Key_Control) ++ownKeys;
    QLineEdit::keyPressEvent(event);
  }
};

TEST(ProgramShortcuts, TheProgramsKeysWinOverAFieldsOwnBindingInAnotherWindow) {
  QWidget owner;
  ProgramShortcuts shortcuts(&owner);
  int opened = 0;
  shortcuts.add(QKeySequence(Qt::CTRL | Qt::Key_D), [&] { ++opened; });
  owner.show();

  // Another window of the program, its text field focused.
  QWidget other;
  auto* field = new GreedyField(&other);
  (new QVBoxLayout(&other))->addWidget(field);
  ASSERT_TRUE(testing::ActivateForKeys(&other));
  field->setFocus();

  QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(field->ownKeys, 0) << "the field did not also act on the key";
  // A key the program does not own stays the field's.
  QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(field->ownKeys, 1);
}

}  // namespace
}  // namespace quillory
