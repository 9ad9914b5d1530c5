/*
 * Drives QtMessageBoxes through real modal QMessageBox windows. Before each blocking call a
 * zero-delay timer is queued; it runs inside the box's own event loop, reads the active modal box
 * and answers it with a key press. The tests check the title, the text with CRLF turned into LF,
 * the buttons, which button Return presses, and that a screen reader receives the message.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

#include "platform/qt_message_boxes.h"

namespace quillory {
namespace {

// What the timer read from the box before answering it; defaultButton stays empty when the box has
// none.
struct SeenBox {
  QString title;
  QString text;
  QStringList buttons;
  QString defaultButton;
};

// Reads the box that opens next and answers it with a key, as a user would.
void AnswerNextBox(SeenBox& seen, Qt::Key key) {
  // The timer fires only after inform or confirm has opened its box and started waiting, and the
  // call blocks until the box closes, so the captured reference to seen stays valid.
  QTimer::singleShot(0, [&seen, key] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    if (box->defaultButton() != nullptr) seen.defaultButton = box->defaultButton()->text();
    QTest::keyClick(box, key);
  });
}

TEST(QtMessageBoxes, InformShowsTheTextUnderTheTitleWithOneButton) {
  QtMessageBoxes boxes(QStringLiteral("Quillory"));
  SeenBox seen;
  AnswerNextBox(seen, Qt::Key_Return);
  boxes.inform(QStringLiteral("ファイル書込みエラー\r\nERROR CODE = 28"));
  EXPECT_EQ(seen.title, QStringLiteral("Quillory"));
  EXPECT_EQ(seen.text, QStringLiteral("ファイル書込みエラー\nERROR CODE = 28"));
  EXPECT_EQ(seen.buttons.size(), 1);
}

TEST(QtMessageBoxes, ConfirmPressesTheGivenDefaultOnEnter) {
  QtMessageBoxes boxes(QStringLiteral("Quillory"));
  for (const bool defaultYes : {true, false}) {
    SeenBox seen;
    AnswerNextBox(seen, Qt::Key_Return);
    // Return presses the default button, so the answer equals the requested default each time.
    EXPECT_EQ(boxes.confirm(QStringLiteral("履歴を消去しますか？"), defaultYes), defaultYes);
    EXPECT_EQ(seen.title, QStringLiteral("Quillory"));
    EXPECT_EQ(seen.buttons.size(), 2);
  }
  SeenBox seen;
  AnswerNextBox(seen, Qt::Key_Escape);
  EXPECT_FALSE(boxes.confirm(QStringLiteral("?"), true)) << "Escape answers No";
}

TEST(QtMessageBoxes, AScreenReaderGetsTheMessageWithTheBox) {
  QtMessageBoxes boxes(QStringLiteral("Quillory"));
  const QString text = QStringLiteral("保存しますか？\r\n二行目");
  for (const bool question : {false, true}) {
    SCOPED_TRACE(question);
    QString described;
    QString labelName;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // Description is what a screen reader reads with the box; it must hold the message with LF
      // line ends.
      described = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
      for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == box->text())
          labelName = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
      }
      QTest::keyClick(box, Qt::Key_Escape);
    });
    if (question) {
      boxes.confirm(text, true);
    } else {
      boxes.inform(text);
    }
    EXPECT_EQ(described, QStringLiteral("保存しますか？\n二行目"));
    EXPECT_EQ(labelName, QStringLiteral("保存しますか？\n二行目")) << "the text itself is a readable label";
  }
}

}  // namespace
}  // namespace quillory
