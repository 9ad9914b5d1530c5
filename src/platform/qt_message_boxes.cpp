#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quillory {
namespace {

// Message texts join their lines with CR LF; a Qt label would show the CR as a stray glyph.
QString ForDisplay(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace

void QtMessageBoxes::inform(const QString& text) {
  if (terminating_) return;
  QMessageBox box(QMessageBox::NoIcon, title_, ForDisplay(text), QMessageBox::Ok, QApplication::activeWindow());
  box.setStyleSheet(look_);
  box.setTextFormat(Qt::PlainText);
  // A screen reader reads the message as the box comes up, not only its title.
  box.setAccessibleDescription(ForDisplay(text));
  box.exec();
}

bool QtMessageBoxes::confirm(const QString& text, bool defaultYes) {
  if (terminating_) return defaultYes;
  QMessageBox box(QMessageBox::Question, title_, ForDisplay(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setStyleSheet(look_);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
  box.setAccessibleDescription(ForDisplay(text));
  const int answer = box.exec();
  if (terminating_) return defaultYes;
  return answer == QMessageBox::Yes;
}

SaveAnswer QtMessageBoxes::askToSave(const QString& text) {
  // Nobody can answer while the program is made to end: the changes are kept.
  if (terminating_) return SaveAnswer::Save;
  QMessageBox box(QMessageBox::Question, title_, ForDisplay(text), QMessageBox::NoButton, QApplication::activeWindow());
  box.setStyleSheet(look_);
  box.setTextFormat(Qt::PlainText);
  box.setAccessibleDescription(ForDisplay(text));
  QPushButton* save = box.addButton(QCoreApplication::translate("QtMessageBoxes", "保存"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QCoreApplication::translate("QtMessageBoxes", "保存しない"), QMessageBox::DestructiveRole);
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("QtMessageBoxes", "キャンセル"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (terminating_ || box.clickedButton() == save) return SaveAnswer::Save;
  return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

void QtMessageBoxes::closeForTermination() {
  terminating_ = true;
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

}  // namespace quillory
