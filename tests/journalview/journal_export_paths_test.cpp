/*
 * Drives JournalWindow's CSV, PDF and HTML export buttons over a journal holding one selected
 * reading. The file dialog's answer is injected through askExportPath, and message boxes are
 * captured by ScriptedMessageBoxes. The cases choose a named pipe, a link to /proc/kmsg and
 * /proc/self/status. Each case expects the dialog to be asked once and exactly one message saying
 * the path is not a regular file. At the end the pipe is read to prove nothing reached it, and the
 * link must still be a link.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "display/table_scene.h"
#include "journalview/journal_recorder.h"
#include "journalview/journal_window.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// What the export dialog answers is injected; the window refuses what is not a regular file before
// anything is opened.
TEST(JournalExportPathsTest, APipeOrAKernelFileChosenInTheDialogIsRefusedAndNothingIsWritten) {
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  TableScene table;
  JournalRecorder recorder{context, table};
  ASSERT_TRUE(recorder.open());
  JournalReading reading;
  reading.madeAt = QDateTime(QDate(2026, 11, 1), QTime(9, 0));
  reading.spreadName = QStringLiteral("ワンオラクル");
  reading.question = QStringLiteral("仕事の行方");
  ASSERT_TRUE(recorder.store()->add(reading));
  JournalWindow window{context, recorder};
  window.open();
  ASSERT_EQ(window.list()->count(), 1);
  // The reading is selected so the export buttons have something to write.
  window.list()->item(0)->setSelected(true);

  const QString pipe = dir.path(QStringLiteral("pipe.csv"));
  // The pipe is named like a CSV export, so only its file type sets it apart.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // A reader that never waits: a writer opening the pipe would not block, and what it wrote shows.
  const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const QString kmsg = dir.path(QStringLiteral("kmsg.html"));
  // A link named like an HTML export; the end of the test checks it is still the link and was not
  // replaced by a file.
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/kmsg"), kmsg));

  const struct {
    JournalWindow::Command button;
    QString path;
  } cases[] = {
      {JournalWindow::ExportCsv, pipe},
      {JournalWindow::ExportPdf, pipe},
      {JournalWindow::ExportHtml, pipe},
      {JournalWindow::ExportHtml, kmsg},
      {JournalWindow::ExportCsv, QStringLiteral("/proc/self/status")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    int asked = 0;
    // Replaced for each case and counted, so a case that asks twice, or never, fails.
    window.askExportPath = [&](JournalWindow::ExportKind) {
      ++asked;
      return c.path;
    };
    // Cleared so that the single message counted below belongs to this case.
    messages.shown.clear();
    window.command(c.button)->click();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(messages.shown.size(), 1);
    // The path is shown in native separators, as the window is expected to show it.
    EXPECT_EQ(messages.shown[0].toStdString(), QStringLiteral("「%1」は通常のファイルではないため、使えません。")
                                                   .arg(QDir::toNativeSeparators(c.path))
                                                   .toStdString());
  }
  char byte = 0;
  // With the non-blocking reader, an empty pipe gives 0 once no writer is open, or -1 while one
  // still is; a written byte would give 1.
  EXPECT_LE(::read(reader, &byte, 1), 0) << "something was written into the pipe";
  ::close(reader);
  EXPECT_TRUE(QFileInfo(kmsg).isSymLink());
}

}  // namespace
}  // namespace quillory
