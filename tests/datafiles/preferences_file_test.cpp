/*
 * Tests the preferences kept in DATA/quillory.ini under the application folder: tempo, reduced
 * motion, the chosen deck id and the start-row choice. A missing, empty or unreadable file gives
 * Tempo::Fast with reduced motion off. Saving never creates TAROT.DAT.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "datafiles/preferences_file.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::TempAppDir;

// All six tempo and motion combinations are saved and loaded back in turn into the same folder.
// Each save therefore overwrites the previous one.
TEST(PreferencesFile, EveryTempoAndTheMotionChoiceReadBackAsWritten) {
  const TempAppDir dir;
  for (const Tempo tempo : {Tempo::Fast, Tempo::Standard, Tempo::Written}) {
    for (const bool reduce : {false, true}) {
      ASSERT_TRUE(SavePreferences(dir.appDirectory(), Preferences{tempo, reduce}));
      const Preferences read = LoadPreferences(dir.appDirectory());
      EXPECT_EQ(read.tempo, tempo);
      EXPECT_EQ(read.reduceMotion, reduce);
    }
  }
  // Beside TAROT.DAT, which it never touches.
  EXPECT_TRUE(dir.exists(QStringLiteral("DATA/quillory.ini")));
  EXPECT_FALSE(dir.exists(QStringLiteral("DATA/TAROT.DAT")));
}

struct OddFileCase {
  const char* name;
  QByteArray text;
  Tempo tempo;
  bool reduceMotion;
};

// Each parameter is raw file content plus the tempo and motion that loading it must produce.
class OddPreferencesFile : public ::testing::TestWithParam<OddFileCase> {};

TEST_P(OddPreferencesFile, GivesTheDefaultsForWhatItLacks) {
  const TempAppDir dir;
  dir.writeBytes(QStringLiteral("DATA/quillory.ini"), GetParam().text);
  const Preferences read = LoadPreferences(dir.appDirectory());
  EXPECT_EQ(read.tempo, GetParam().tempo);
  EXPECT_EQ(read.reduceMotion, GetParam().reduceMotion);
}

// The cases show each key is judged on its own. An unknown tempo falls back to Fast while
// reduceMotion=true is still read. The tempo value is trimmed and matched regardless of letter
// case. Keys outside [motion] are ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, OddPreferencesFile,
    ::testing::Values(OddFileCase{"empty", QByteArray(), Tempo::Fast, false},
                      OddFileCase{"unknown tempo", "[motion]\ntempo=warp\nreduceMotion=true\n", Tempo::Fast, true},
                      OddFileCase{"letter case and spaces", "[motion]\ntempo= Written \n", Tempo::Written, false},
                      OddFileCase{"binary junk", QByteArray("\x00\xff[\x01=\n\xfe", 7), Tempo::Fast, false},
                      OddFileCase{"other sections only", "[window]\ntempo=standard\n", Tempo::Fast, false}),
    [](const auto& instance) {
      // GoogleTest parameter names may hold only letters, digits and underscores, so spaces are
      // replaced.
      std::string name = instance.param.name;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

TEST(PreferencesFile, AMissingFileGivesTheFastTempo) {
  const TempAppDir dir;
  const Preferences read = LoadPreferences(dir.appDirectory());
  EXPECT_EQ(read.tempo, Tempo::Fast);
  EXPECT_FALSE(read.reduceMotion);
}

TEST(PreferencesFile, AWriteThatCannotLandIsReported) {
  const TempAppDir dir;
  // A folder where the file belongs: no rename can replace it, whoever runs the test.
  ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("DATA/quillory.ini"))));
  EXPECT_FALSE(SavePreferences(dir.appDirectory(), Preferences{Tempo::Standard, true}));
}

// With no file the deck id is empty. Setting it must keep the saved tempo and motion. Setting an
// empty id clears it while reduceMotion stays true.
TEST(PreferencesFile, TheChosenDeckIsKeptByIdBesideTheOtherPreferences) {
  const TempAppDir dir;
  EXPECT_TRUE(ChosenDeckId(dir.appDirectory()).isEmpty());
  ASSERT_TRUE(SavePreferences(dir.appDirectory(), Preferences{Tempo::Written, true}));
  ASSERT_TRUE(SetChosenDeckId(dir.appDirectory(), QStringLiteral("rider-waite-smith")));
  EXPECT_EQ(ChosenDeckId(dir.appDirectory()), QStringLiteral("rider-waite-smith"));
  EXPECT_EQ(LoadPreferences(dir.appDirectory()).tempo, Tempo::Written);
  // Back to the classic set: the key goes, the rest stays.
  ASSERT_TRUE(SetChosenDeckId(dir.appDirectory(), QString()));
  EXPECT_TRUE(ChosenDeckId(dir.appDirectory()).isEmpty());
  EXPECT_TRUE(LoadPreferences(dir.appDirectory()).reduceMotion);
  EXPECT_FALSE(dir.exists(QStringLiteral("DATA/TAROT.DAT")));
}

// The start row is on when no file exists. DATA is created first because the fresh folder has
// none, and the file is written by hand with only the [menu] key.
TEST(PreferencesFile, StartingASpreadShowsTheStartRowUnlessTheFileSaysOtherwise) {
  const TempAppDir dir;
  EXPECT_TRUE(StartRowOnStart(dir.appDirectory()));
  ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("DATA"))));
  QFile file(dir.path(QStringLiteral("DATA/quillory.ini")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[menu]\nstartRowOnStart=false\n");
  file.close();
  EXPECT_FALSE(StartRowOnStart(dir.appDirectory()));
}

}  // namespace
}  // namespace quillory
