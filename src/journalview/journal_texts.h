#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "journal/journal_reading.h"

namespace quillory {

// How the journal's windows and pages write a reading's time: "2026/12/14 08:04".
inline QString JournalTimeText(const QDateTime& at) { return at.toString(QStringLiteral("yyyy/MM/dd HH:mm")); }

// "正位置" or "逆位置".
inline QString JournalOrientationText(bool reversed) {
  return reversed ? QCoreApplication::translate("JournalTexts", "逆位置")
                  : QCoreApplication::translate("JournalTexts", "正位置");
}

// What a reading's heading adds for where it came from: "（履歴から）", "（実物のカード）" or nothing
// (a program's reading; a card of the day names itself).
inline QString JournalSourceMark(JournalSource source) {
  switch (source) {
    case JournalSource::History: return QCoreApplication::translate("JournalTexts", "（履歴から）");
    case JournalSource::RealDeck: return QCoreApplication::translate("JournalTexts", "（実物のカード）");
    case JournalSource::Program:
    case JournalSource::CardOfDay: break;
  }
  return {};
}

// The first line of a reading in the journal's list and headings: its time, spread and source mark.
inline QString JournalHeadingText(const QDateTime& at, const QString& spreadName, JournalSource source) {
  const QString mark = JournalSourceMark(source);
  return JournalTimeText(at) + QStringLiteral("  ") + spreadName +
         (mark.isEmpty() ? QString() : QStringLiteral("  ") + mark);
}

}  // namespace quillory
