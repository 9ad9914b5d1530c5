#pragma once

#include "journal/journal_fixture.h"

namespace quillory::testing {

// Reading n of the kill test, told apart by its question; a picture and a few cards make each
// transaction write several pages.
inline JournalReading KillTestReading(int n) {
  JournalReading r = Reading(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000LL + n * 60'000LL),
                             QStringLiteral("スプレッド%1").arg(n % 7), 0, {});
  for (int i = 1; i <= 3 + n % 8; ++i)
    r.positions.push_back(Place(i, QStringLiteral("場所%1").arg(i), 1 + (n * i) % 78,
                                QStringLiteral("カード%1").arg(1 + (n * i) % 78), (n + i) % 3 == 0));
  r.question = QStringLiteral("問い %1").arg(n);
  r.tags = {QStringLiteral("kill"), QStringLiteral("n%1").arg(n % 5)};
  r.notes = QString(200 + n % 300, QChar(u'あ' + n % 40));
  r.recordKey = QStringLiteral("kill-%1").arg(n);
  if (n % 4 == 0) r.tablePng = QByteArray(3000 + n % 5000, char(n));
  return r;
}

}  // namespace quillory::testing
