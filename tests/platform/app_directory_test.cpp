/*
 * Checks how AppDirectory turns a relative name into a full path under its root. The root always
 * ends in one separator, and existing entries are matched in any letter case with either
 * separator. A name not yet present keeps the matched folders and the asked tail, and a kept
 * folder listing is refreshed once the folder's modification time moves. ProgramDirectory and
 * ShowInternalError are checked through ScriptedMessageBoxes, which records each text it is asked
 * to show.
 */
#include <gtest/gtest.h>

#include <sys/time.h>

#include <QFile>

#include "platform/app_directory.h"
#include "platform/message_boxes.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::TempAppDir;

TEST(AppDirectory, RootEndsInExactlyOneSeparator) {
  // The root "/" must stay a single slash, so a relative name joins to "/DATA/TAROT.DAT" and not
  // "//DATA/TAROT.DAT".
  EXPECT_EQ(WithTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
  EXPECT_EQ(WithTrailingSeparator(QStringLiteral("/opt/quillory")), QStringLiteral("/opt/quillory/"));
  EXPECT_EQ(WithTrailingSeparator(QStringLiteral("/opt/quillory/")), QStringLiteral("/opt/quillory/"));
  EXPECT_EQ(AppDirectory(QStringLiteral("/")).root(), QStringLiteral("/"));
  EXPECT_EQ(AppDirectory(QStringLiteral("/")).path(u"DATA/TAROT.DAT"), QStringLiteral("/DATA/TAROT.DAT"));
}

TEST(AppDirectory, NamesMatchInAnyLetterCaseAndEitherSeparator) {
  TempAppDir dir;
  dir.writeBytes(QStringLiteral("DATA/SP1.DAT"), "x");
  dir.writeBytes(QStringLiteral("PICT/card_p/Card_P01.gif"), "x");
  const AppDirectory app = dir.appDirectory();

  struct Case {
    const char16_t* asked;
    QString found;
  };
  const Case cases[] = {
      {u"DATA/SP1.DAT", dir.path(QStringLiteral("DATA/SP1.DAT"))},
      {u"data/sp1.dat", dir.path(QStringLiteral("DATA/SP1.DAT"))},
      {u"DATA\\SP1.DAT", dir.path(QStringLiteral("DATA/SP1.DAT"))},
      {u"PICT\\CARD_P\\CARD_P01.GIF", dir.path(QStringLiteral("PICT/card_p/Card_P01.gif"))},
      // Not there yet: the folders as they are, the new name as asked.
      {u"data/SP2.DAT", dir.path(QStringLiteral("DATA/SP2.DAT"))},
      {u"Missing/X.DAT", dir.path(QStringLiteral("Missing/X.DAT"))},
  };
  // The asked name is streamed with each failure so the failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(app.path(c.asked), c.found) << QString::fromUtf16(c.asked).toStdString();
}

TEST(AppDirectory, AFolderListingKeptForTheSearchFollowsTheFolderWhenItChanges) {
  TempAppDir dir;
  dir.writeBytes(QStringLiteral("PICT/CARD_P/CARD_P01.BMP"), "x");
  // An hour old: the listing of this folder is kept between look-ups.
  const QByteArray folder = QFile::encodeName(dir.path(QStringLiteral("PICT/CARD_P")));
  // Both access and modification times are set an hour back, so writing a file later moves the
  // folder's modification time to a clearly different value.
  const timeval old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimes(folder.constData(), old), 0);
  const AppDirectory app = dir.appDirectory();
  // This look-up, made before Card_P02.Gif exists, builds the listing that the later look-up must
  // notice is out of date; since the file is absent, the name comes back as asked.
  EXPECT_EQ(app.path(u"PICT/CARD_P/card_p02.gif"), dir.path(QStringLiteral("PICT/CARD_P/card_p02.gif")));
  EXPECT_EQ(app.path(u"PICT/CARD_P/card_p01.bmp"), dir.path(QStringLiteral("PICT/CARD_P/CARD_P01.BMP")));

  // A picture added since is found in any letter case.
  dir.writeBytes(QStringLiteral("PICT/CARD_P/Card_P02.Gif"), "x");
  EXPECT_EQ(app.path(u"PICT/CARD_P/card_p02.gif"), dir.path(QStringLiteral("PICT/CARD_P/Card_P02.Gif")));
}

TEST(AppDirectory, ProgramDirectoryIsTheExecutablesFolder) {
  testing::ScriptedMessageBoxes messages;
  const QString dir = ProgramDirectory(messages);
  EXPECT_TRUE(dir.endsWith(QLatin1Char('/')));
  EXPECT_FALSE(dir.endsWith(QStringLiteral("//")));
  // An empty record of shown messages shows that finding the executable's folder took no error
  // path.
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(AppDirectory, InternalErrorMessage) {
  testing::ScriptedMessageBoxes messages;
  ShowInternalError(messages, QStringLiteral("MYPATH"));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("内部関数 MYPATH でエラーが発生しました。")});
}

}  // namespace
}  // namespace quillory
