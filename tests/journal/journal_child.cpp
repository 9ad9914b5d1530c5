// Adds readings to a journal one by one and says "kept N" after each one is committed, until it is
// killed. The kill test reads the lines and checks the journal afterwards.
#include <QCoreApplication>

#include <cstdio>

#include "journal/journal_kill_reading.h"
#include "journal/journal_store.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  quillory::JournalStore store;
  const quillory::FileReport opened = store.open(QString::fromLocal8Bit(argv[1]));
  if (!opened) {
    std::fprintf(stderr, "%s\n", opened.message.toLocal8Bit().constData());
    return 1;
  }
  for (int n = QString::fromLatin1(argv[2]).toInt();; ++n) {
    qint64 id = 0;
    if (!store.add(quillory::testing::KillTestReading(n), &id)) return 1;
    std::printf("kept %d %lld\n", n, static_cast<long long>(id));
    std::fflush(stdout);
  }
}
