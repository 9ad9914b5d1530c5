/*
 * Checks the shipped tree as the program loads it at start-up. Card texts, pictures, sounds and
 * help must exist. The settings must name exactly the shipped spreads, and the spread library as a
 * whole must use every action code and feature. Each spread must start and fit a 1280 by 800
 * table, and each spread source must compile to its shipped file and survive a dump and recompile
 * unchanged. The fixture loads all data in its constructor with scripted message boxes, so any
 * message shown while loading is there for the tests to see.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <set>

#include "app/load_all_data.h"
#include "display/image_sets.h"
#include "display/table_scene.h"
#include "engine/spread_start.h"
#include "platform/sound_player.h"
#include "platform/text_files.h"
#include "session/app_context.h"
#include "spread_source.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_pacing.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;

const QString kShipped = QStringLiteral(QUILLORY_GENERATED_DIR);

// The shipped tree as the program sees it at start-up.
class ShippedContentTest : public ::testing::Test {
 protected:
  // Pacing and sounds are installed before LoadAllData, so the context has both when loading runs.
  ShippedContentTest() {
    context.usePacing(std::make_unique<testing::ScriptedPacing>(context.run));
    context.useSounds(std::make_unique<testing::RecordingSounds>());
    LoadAllData(context);
  }
  // Slots 1 to kSpreadSlots whose spread file exists in the shipped tree, in slot order.
  std::vector<int> shippedSpreads() const {
    std::vector<int> found;
    for (int n = 1; n <= kSpreadSlots; ++n) {
      if (QFileInfo::exists(kShipped + SpreadFilePath(n))) found.push_back(n);
    }
    return found;
  }
  // Reads slot n as for a 1280 by 800 screen. A read that does not load fails the test with n, but
  // the default spread is still returned.
  SpreadDef readSpread(int n) {
    SpreadDef spread;
    EXPECT_EQ(ReadSpreadFile(context.dataFiles(), n, QSize(1280, 800), 0, spread), SpreadFileResult::Loaded) << n;
    return spread;
  }

  ScriptedMessageBoxes messages;
  AppContext context{kShipped, messages};
};

TEST_F(ShippedContentTest, EveryDataFileReadsWithoutAMessageAndEveryCardHasItsTexts) {
  // The list holds what the constructor's load showed, so an empty list means every file read
  // without a message.
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(context.settings.KeepResultLogs, 1);
  for (int card = 1; card <= kTarotCards; ++card) {
    const CardMeaning& m = context.cards.Tarot[card];
    EXPECT_FALSE(m.Name.isEmpty() || m.Upright.isEmpty() || m.Reversed.isEmpty() || m.Common.isEmpty()) << card;
  }
  for (int card = 1; card <= kRuneCards; ++card) {
    const CardMeaning& m = context.cards.Rune[card];
    EXPECT_FALSE(m.Name.isEmpty() || m.Upright.isEmpty() || m.Reversed.isEmpty() || m.Common.isEmpty()) << card;
  }
  EXPECT_EQ(context.cards.Tarot[21].Name, QStringLiteral("愚者"));
  EXPECT_EQ(context.cards.Tarot[78].Name, QStringLiteral("金貨のキング"));
}

TEST_F(ShippedContentTest, EveryPictureTheProgramCanAskForExistsInEverySet) {
  // Letter o pairs with folder o of each set, by index.
  const QString letters = QStringLiteral("PNLR");
  for (int set = 0; set <= 4; ++set) {
    const auto folders = ImageSetFolderNames(set);
    for (int o = 0; o < 4; ++o) {
      // n is zero-padded to two digits, so o 0 and n 5 give the stem PICT/<first folder>/CARD_P05.
      for (int n = 1; n <= 79; ++n) {
        const QString stem =
            QStringLiteral("PICT/%1/CARD_%2%3").arg(folders[o]).arg(letters[o]).arg(n, 2, 10, QChar('0'));
        bool loaded = false;
        LoadPictureInOrder(context.pictures, context.appDir, stem, QPixmap(), &loaded);
        EXPECT_TRUE(loaded) << stem.toStdString();
      }
    }
  }
  for (int o = 0; o < 4; ++o) {
    for (int n = 1; n <= 26; ++n) {
      // Rune pictures use the same letter for folder and file, so o 1 and n 3 give
      // RUNE/RUNE_N/RUNE_N03.
      const QString stem = QStringLiteral("RUNE/RUNE_%1/RUNE_%1%2").arg(letters[o]).arg(n, 2, 10, QChar('0'));
      bool loaded = false;
      LoadPictureInOrder(context.pictures, context.appDir, stem, QPixmap(), &loaded);
      EXPECT_TRUE(loaded) << stem.toStdString();
    }
  }
  QStringList others = {QStringLiteral("PICT/BAR_U"), QStringLiteral("PICT/BAR_D"), QStringLiteral("PICT/WAKU"),
                        QStringLiteral("PICT/MENU_BK")};
  for (int n = 1; n <= 10; ++n) others.append(QStringLiteral("PICT/BACK%1").arg(n, 2, 10, QChar('0')));
  for (const QString& stem : others) {
    bool loaded = false;
    LoadPictureInOrder(context.pictures, context.appDir, stem, QPixmap(), &loaded);
    EXPECT_TRUE(loaded) << stem.toStdString();
  }
}

TEST_F(ShippedContentTest, EverySoundAndTheHelpAreThere) {
  for (const QString& kind : {QStringLiteral("EF"), QStringLiteral("SD")}) {
    // EF runs 1 to 3 and SD 1 to 10. A sound counts as present only when WavDuration reads a
    // length from it.
    for (int n = 1; n <= (kind == QStringLiteral("EF") ? 3 : 10); ++n) {
      const QString path = context.appDir.path(QStringLiteral("WAV/%1%2.WAV").arg(kind).arg(n, 2, 10, QChar('0')));
      EXPECT_TRUE(WavDuration(path).has_value()) << path.toStdString();
    }
  }
  EXPECT_TRUE(QFileInfo(context.appDir.path(u"HELP/QLY.HTM")).isFile());
}

TEST_F(ShippedContentTest, TheSettingsNameEveryShippedSpreadAndNothingElse) {
  const std::vector<int> spreads = shippedSpreads();
  // At least 24 spreads must ship, and each slot's name is empty exactly when no file ships for
  // that slot.
  ASSERT_GE(spreads.size(), 24u);
  const std::set<int> shipped(spreads.begin(), spreads.end());
  for (int n = 1; n <= kSpreadSlots; ++n) {
    EXPECT_EQ(context.settings.SpreadNames[n].isEmpty(), !shipped.contains(n)) << n;
  }
}

TEST_F(ShippedContentTest, TheLibraryUsesEveryActionCodeAndEveryFeature) {
  std::set<int> codes;
  std::set<int> displayModes;
  bool meaningCard = false, keyCard = false, significator = false, alwaysUpright = false, alwaysReversed = false,
       excluded = false, sideways = false, lines = false, majorsOnly = false;
  int runeSpreads = 0;
  for (int n : shippedSpreads()) {
    const SpreadDef s = readSpread(n);
    std::set<int> own;
    // The program is read two characters at a time and any odd last character is dropped, so 0531
    // gives codes 5 and 31.
    for (qsizetype at = 0; at + 1 < s.Program.size(); at += 2) own.insert(s.Program.mid(at, 2).toInt());
    codes.insert(own.begin(), own.end());
    // A display mode counts only from a spread whose program holds 31, 27 or 28, so each of modes
    // 0 to 6 must come from such a spread.
    const bool shows = own.contains(31) || own.contains(27) || own.contains(28);
    if (shows) displayModes.insert(s.MeaningDisplayMode);
    // A meaning card counts only when code 32 is used and its position is 1 or above.
    meaningCard = meaningCard || (own.contains(32) && s.MeaningCardPosition >= 1);
    keyCard = keyCard || own.contains(33);
    significator = significator || own.contains(18);
    for (int i = 1; i <= s.PositionCount; ++i) {
      alwaysUpright = alwaysUpright || s.Positions[i].ReadingMode == 1;
      alwaysReversed = alwaysReversed || s.Positions[i].ReadingMode == 2;
      excluded = excluded || s.Positions[i].Excluded == 1;
      sideways = sideways || s.Positions[i].Placement == 1;
    }
    for (int k = 0; k < kMaxLines; ++k) lines = lines || s.lineIsDrawable(k);
    if (s.Kind == 1) ++runeSpreads;
    if (s.Kind == 0 && s.DeckCount == 22) majorsOnly = true;
  }
  for (int code = 0; code <= 59; ++code) EXPECT_TRUE(codes.contains(code)) << "no spread uses code " << code;
  for (int mode = 0; mode <= 6; ++mode) EXPECT_TRUE(displayModes.contains(mode)) << "meaning display mode " << mode;
  EXPECT_TRUE(meaningCard);
  EXPECT_TRUE(keyCard);
  EXPECT_TRUE(significator);
  EXPECT_TRUE(alwaysUpright);
  EXPECT_TRUE(alwaysReversed);
  EXPECT_TRUE(excluded);
  EXPECT_TRUE(sideways);
  EXPECT_TRUE(lines);
  EXPECT_TRUE(majorsOnly);
  EXPECT_GE(runeSpreads, 4);
}

TEST_F(ShippedContentTest, EverySpreadStartsAndFitsOnATableOf1280By800) {
  TableScene table;
  table.setTableSize(QSize(1280, 773), QSize(1280, 800));
  // Auto-adjust is turned off so the coordinates are checked as the files hold them.
  context.settings.AutoAdjustPositions = 0;
  LoadBackImages(context, table);
  // The usable area leaves out one bar's height at the top and bottom of the 773-high table.
  const QRectF inside(0, TableScene::kBarHeight, 1280, 773 - 2 * TableScene::kBarHeight);
  for (int n : shippedSpreads()) {
    // Slot n is button (n-1)%50+1 on list page (n-1)/50, so for n 57 that is page 1, button 7.
    context.state.ListPage = static_cast<qint16>((n - 1) / 50);
    auto start = StartSpread(context, table, (n - 1) % 50 + 1);
    // With scripted pacing, the start task must already be finished when it returns.
    ASSERT_TRUE(start.isReady());
    EXPECT_TRUE(context.state.SpreadLoaded) << n;
    const SpreadDef& s = context.spread;
    for (int i = 1; i <= s.PositionCount; ++i) {
      const auto back = BackForPlacement(table, s.Kind, s.Positions[i].Placement);
      ASSERT_TRUE(back.has_value()) << n << " position " << i;
      // Each card is its placement's back picture centred on the position's card point.
      const QRectF card(s.Positions[i].CardX - back->width() / 2.0, s.Positions[i].CardY - back->height() / 2.0,
                        back->width(), back->height());
      EXPECT_TRUE(inside.contains(card)) << "spread " << n << " position " << i;
    }
    for (int i = 1; i <= s.LabelCount; ++i) {
      EXPECT_TRUE(inside.contains(QPointF(s.Positions[i].LabelX, s.Positions[i].LabelY)))
          << "spread " << n << " label " << i;
    }
  }
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QStringLiteral(" / ")).toStdString();
}

TEST(ShippedSpreadSourcesTest, EverySourceCompilesToItsShippedFileAndDumpsBackToTheSameFile) {
  const QDir sources(QStringLiteral(QUILLORY_SPREAD_SOURCES));
  const QStringList names = sources.entryList({QStringLiteral("*.spread")}, QDir::Files, QDir::Name);
  ASSERT_GE(names.size(), 24);
  for (const QString& name : names) {
    QFile file(sources.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const auto compiled = qdata::CompileSpreadSource(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(compiled.errors.empty()) << name.toStdString();
    const QString text = qdata::SpreadFileText(compiled.spread);
    // The slot comes from the name's first three characters, so a name beginning 012 maps to slot
    // 12.
    const int slot = name.left(3).toInt();
    EXPECT_EQ(ReadTextFile(kShipped + SpreadFilePath(slot)), text) << name.toStdString() << " is not what was shipped";

    // Round trip: the file text is dumped to source and recompiled, and the result must give the
    // same text and dump back to the same source.
    const qdata::SpreadDump dump = qdata::DumpSpreadFile(text);
    EXPECT_TRUE(dump.notes.isEmpty()) << name.toStdString();
    const auto again = qdata::CompileSpreadSource(dump.source);
    ASSERT_TRUE(again.errors.empty()) << name.toStdString();
    EXPECT_EQ(qdata::SpreadFileText(again.spread), text) << name.toStdString() << " changes on its way back";
    EXPECT_EQ(qdata::DumpSpreadSource(again.spread), dump.source) << name.toStdString();
  }
}

}  // namespace
}  // namespace quillory
