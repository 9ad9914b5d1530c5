#pragma once

#include <QListWidget>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/screen_units.h"

namespace quillory::testing {

// A left click on a widget: the press, then the release.
inline void Click(QWidget* widget) {
  QTest::mousePress(widget, Qt::LeftButton);
  QTest::mouseRelease(widget, Qt::LeftButton);
}

// A click on a list's row, scrolled into view first.
inline void ClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A widget's place and size within its window, in twips.
inline QRect InTwips(const QWidget* w, const QWidget* window) {
  const QPoint at = w->mapTo(window, QPoint(0, 0));
  return QRect(PixelsToTwips(at.x()), PixelsToTwips(at.y()), PixelsToTwips(w->width()), PixelsToTwips(w->height()));
}

// What a command-line tool printed, or a note that it failed.
inline QString OutputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace quillory::testing
