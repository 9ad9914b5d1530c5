#pragma once

#include <QDateTime>
#include <QString>

namespace quillory {

// How the journal's windows and pages write a reading's time: "2026/12/14 08:04".
inline QString JournalTimeText(const QDateTime& at) { return at.toString(QStringLiteral("yyyy/MM/dd HH:mm")); }

// "正位置" or "逆位置".
inline QString JournalOrientationText(bool reversed) {
  return reversed ? QStringLiteral("逆位置") : QStringLiteral("正位置");
}

}  // namespace quillory
