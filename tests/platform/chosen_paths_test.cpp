/*
 * Runs RefuseSpecialPath over a table of paths, judging each for reading a file, writing a file
 * and use as a folder. A refusal is a message that must carry the expected wording and name the
 * refused path in native separators, and a pass is an empty optional. The paths cover plain files,
 * links to them, folders, a named pipe, kernel and device files under /proc, /sys and /dev, links
 * into those, dangling links, and new names inside folders that are missing or are not folders.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/chosen_paths.h"

namespace quillory {
namespace {

// The expected outcome for one use; every value but Ok is a refusal whose wording Fragment gives.
enum Verdict { Ok, NotFile, NotFolder, Missing };

const char* Fragment(Verdict v) {
  switch (v) {
    case NotFile: return "は通常のファイルではないため、使えません。";
    case NotFolder: return "は通常のフォルダーではないため、使えません。";
    case Missing: return "が見つかりません。";
    case Ok: break;
  }
  // Only reached for Ok, which is never compared against a message.
  return "";
}

TEST(ChosenPathsTest, OnlyRegularFilesAndRealFoldersOutsideTheKernelsTreesPass) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QString root = temp.path();
  const auto at = [&root](const char* name) { return root + QLatin1Char('/') + QLatin1String(name); };
  QFile plain(at("plain.csv"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.write("a");
  plain.close();
  ASSERT_TRUE(QDir().mkdir(at("folder")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe.csv")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/kmsg"), at("kmsg.csv")));
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self"), at("self")));
  // A link to a regular file must pass exactly as the file itself does, for all three uses.
  ASSERT_TRUE(QFile::link(at("plain.csv"), at("to-plain.csv")));
  ASSERT_TRUE(QFile::link(at("nowhere/x.csv"), at("dangling.csv")));

  const struct {
    QString path;
    Verdict read, write, folder;
    QString named;  // what the message names when refused
  } cases[] = {
      {at("plain.csv"), Ok, Ok, NotFolder, at("plain.csv")},
      {at("to-plain.csv"), Ok, Ok, NotFolder, at("to-plain.csv")},
      {at("new.csv"), Missing, Ok, Missing, at("new.csv")},
      {at("folder"), NotFile, NotFile, Ok, at("folder")},
      // /proc/kmsg is a regular file to stat(); only its place gives it away.
      {QStringLiteral("/proc/kmsg"), NotFile, NotFile, NotFolder, QStringLiteral("/proc/kmsg")},
      {QStringLiteral("/proc/self/status"), NotFile, NotFile, NotFolder, QStringLiteral("/proc/self/status")},
      {QStringLiteral("/dev/null"), NotFile, NotFile, NotFolder, QStringLiteral("/dev/null")},
      {at("pipe.csv"), NotFile, NotFile, NotFolder, at("pipe.csv")},
      {at("kmsg.csv"), NotFile, NotFile, NotFolder, at("kmsg.csv")},
      {at("self"), NotFile, NotFile, NotFolder, at("self")},
      {QStringLiteral("/sys/kernel"), NotFile, NotFile, NotFolder, QStringLiteral("/sys/kernel")},
      // A new name is judged by its folder.
      {QStringLiteral("/dev/new.csv"), Missing, NotFolder, Missing, QStringLiteral("/dev")},
      {at("self/new.csv"), Missing, NotFolder, Missing, at("self")},
      {at("nowhere/new.csv"), Missing, Missing, Missing, at("nowhere")},
      {at("plain.csv/new.csv"), Missing, NotFolder, Missing, at("plain.csv")},
      // Written through, a link that leads nowhere would make a file wherever it points.
      {at("dangling.csv"), Missing, NotFile, Missing, at("dangling.csv")},
  };
  for (const auto& c : cases) {
    const std::pair<ChosenPathUse, Verdict> uses[] = {
        {ChosenPathUse::ReadFile, c.read}, {ChosenPathUse::WriteFile, c.write}, {ChosenPathUse::Folder, c.folder}};
    for (const auto& [use, verdict] : uses) {
      SCOPED_TRACE(c.path.toStdString() + " use " + std::to_string(int(use)));
      const std::optional<QString> refused = RefuseSpecialPath(c.path, use);
      if (verdict == Ok) {
        // The streamed message is built only when the expectation fails, that is when a refusal is
        // present, so the dereference is reached only then.
        EXPECT_FALSE(refused.has_value()) << refused->toStdString();
        continue;
      }
      if (!refused) {
        ADD_FAILURE() << "passed";
        continue;
      }
      EXPECT_TRUE(refused->contains(QString::fromUtf8(Fragment(verdict)))) << refused->toStdString();
      // The message names what was refused; a missing file for reading names itself, not its folder.
      const QString named = verdict == Missing && use != ChosenPathUse::WriteFile ? c.path : c.named;
      EXPECT_TRUE(refused->contains(QDir::toNativeSeparators(named))) << refused->toStdString();
    }
  }
  // An empty path is refused for writing as well.
  EXPECT_TRUE(RefuseSpecialPath(QString(), ChosenPathUse::WriteFile).has_value());
}

}  // namespace
}  // namespace quillory
