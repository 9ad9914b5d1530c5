/*
 * Checks MenuBar on a TableFixture table: its rows of buttons, the command each press runs, the
 * conditions on the start button, the help button's colour while its command runs, and the row
 * marker. The fixture points every command hook at a lambda that adds a tag to ran, so a test can
 * read which commands ran and in what order. Presses reach the bar either as pressed signals
 * emitted on the table or through menu.press. Row changes show up in context.state.MenuRow and in
 * which buttons are visible.
 */
#include <gtest/gtest.h>

#include "display/table_items.h"
#include "engine/menu_bar.h"
#include "engine/spread_strip.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using testing::TableFixture;

class MenuBarTest : public TableFixture {
 protected:
  MenuBarTest() {
    // Loaded with 1280, the same width the tests later pass to BarColumnLeft and setScreenWidth.
    menu.load(1280);
    menu.commands.exitProgram = [this] { ran.append(QStringLiteral("exit")); };
    menu.commands.showResults = [this] { ran.append(QStringLiteral("results")); };
    menu.commands.start = [this] { ran.append(QStringLiteral("start")); };
    menu.commands.showDescription = [this] { ran.append(QStringLiteral("description")); };
    menu.commands.showHelp = [this] { ran.append(QStringLiteral("help")); };
    menu.commands.showSettings = [this] { ran.append(QStringLiteral("settings")); };
    menu.commands.showCardSettings = [this] { ran.append(QStringLiteral("cards")); };
    menu.commands.showVersion = [this] { ran.append(QStringLiteral("version")); };
    // The image set hook records the number it is given, so its tags read deck0 to deck4.
    menu.commands.selectImageSet = [this](int n) { ran.append(QStringLiteral("deck%1").arg(n)); };
    menu.commands.showJournal = [this] { ran.append(QStringLiteral("journal")); };
    menu.commands.showStatistics = [this] { ran.append(QStringLiteral("statistics")); };
  }
  QList<int> visibleButtons() const {
    QList<int> shown;
    // Scans every button index from 0 to kMenuButtons − 1, whatever row it belongs to.
    for (int i = 0; i < kMenuButtons; ++i) {
      if (table.menuButton(i)->isVisible()) shown.append(i);
    }
    return shown;
  }

  MenuBar menu{context, table};
  QStringList ran;
};

TEST_F(MenuBarTest, ClickingTheBarCyclesThroughItsFourRows) {
  menu.showRow(0);
  EXPECT_EQ(visibleButtons(), (QList<int>{0, 1, 2, 3, 4}));
  // A press on the bar itself, with index −1, moves on to the next row.
  emit table.pressed(TableElement::MenuBar, -1, Qt::LeftButton, QPointF());
  EXPECT_EQ(visibleButtons(), (QList<int>{5, 6, 7, 8, 9}));
  EXPECT_EQ(context.state.MenuRow, 1);
  emit table.pressed(TableElement::MenuBar, -1, Qt::LeftButton, QPointF());
  EXPECT_EQ(visibleButtons(), (QList<int>{10, 11, 12, 13, 14}));
  emit table.pressed(TableElement::MenuBar, -1, Qt::LeftButton, QPointF());
  // The fourth row shows the commands the program has; the others stay hidden.
  EXPECT_EQ(visibleButtons(), (QList<int>{15, 16}));
  EXPECT_EQ(context.state.MenuRow, 3);
  // From the fourth row, the next press wraps back to row 0.
  emit table.pressed(TableElement::MenuBar, -1, Qt::LeftButton, QPointF());
  EXPECT_EQ(visibleButtons(), (QList<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(context.state.MenuRow, 0);
}

TEST_F(MenuBarTest, EachRowFillsTheFiveColumnsInItsOwnOrder) {
  for (const auto& row : kMenuRows) {
    for (int column = 0; column < 5; ++column) {
      // BarColumnLeft counts columns from 1, hence column + 1; the buttons of every row share the
      // same five left edges.
      EXPECT_EQ(table.menuButton(row[column])->left(), BarColumnLeft(1280, column + 1)) << row[column];
    }
  }
  EXPECT_EQ(table.menuButton(9)->caption(), QStringLiteral("バージョン情報"));
  EXPECT_EQ(table.menuButton(12)->caption(), QStringLiteral("デッキ３"));
  EXPECT_EQ(table.menuButton(15)->caption(), QStringLiteral("ジャーナル"));
  EXPECT_EQ(table.menuButton(16)->caption(), QStringLiteral("統計"));
}

TEST_F(MenuBarTest, EveryButtonRunsItsCommandOnAPressOfEitherButton) {
  context.state.CurrentSpread = 1;
  context.state.SpreadLoaded = true;
  for (int i = 0; i < kMenuButtons; ++i) {
    // Left and right presses alternate to show that either mouse button works; the loaded current
    // spread lets the start button run as well.
    emit table.pressed(TableElement::MenuButton, i, i % 2 == 0 ? Qt::LeftButton : Qt::RightButton, QPointF());
  }
  EXPECT_EQ(ran, (QStringList{"exit", "results", "start", "description", "help", "settings", "cards", "version",
                              "deck0", "deck1", "deck2", "deck3", "deck4", "journal", "statistics"}));
}

TEST_F(MenuBarTest, TheStartButtonWaitsForALoadedSpreadAndAnEndedMotion) {
  struct Case {
    qint16 current;
    bool loaded, motion;
    bool runs;
  };
  // Each failing case drops one condition (no current spread, a spread not loaded, or a motion
  // still busy), and only the last case meets all three.
  for (const Case& c : {Case{0, true, false, false}, Case{3, false, false, false}, Case{3, true, true, false},
                        Case{3, true, false, true}}) {
    ran.clear();
    context.state.CurrentSpread = c.current;
    context.state.SpreadLoaded = c.loaded;
    context.run.MotionBusy = c.motion;
    menu.press(kStartButtonIndex);
    EXPECT_EQ(ran.contains("start"), c.runs) << c.current << " " << c.loaded << " " << c.motion;
  }
}

TEST_F(MenuBarTest, TheHelpButtonIsSelectedWhileItsCommandRuns) {
  // These values hold red in the low byte, as the expectations show: 0x0000FF is red and 0x00FF00
  // is green.
  context.state.ButtonNormalBack = 0x00FF00;
  context.state.ButtonSelectedBack = 0x0000FF;
  QColor during;
  // The hook reads the colour while the command runs, which catches the selected look before press
  // returns and restores the normal one.
  menu.commands.showHelp = [&] { during = table.menuButton(kHelpButtonIndex)->backColour(); };
  menu.press(kHelpButtonIndex);
  EXPECT_EQ(during, QColor(Qt::red));
  EXPECT_EQ(table.menuButton(kHelpButtonIndex)->backColour(), QColor(Qt::green));
}

TEST_F(MenuBarTest, AStartedSpreadBringsBackTheRowWithTheStartButton) {
  for (int row = 0; row < kMenuRowCount; ++row) {
    menu.showRow(row);
    // spreadLoaded brings the bar back to row 0 from every row, so the start button is on view.
    emit context.events.spreadLoaded();
    EXPECT_EQ(context.state.MenuRow, 0) << row;
    EXPECT_TRUE(table.menuButton(kStartButtonIndex)->isVisible()) << row;
  }
  // The row stays where the user put it when the settings keep it there.
  menu.setStartRowOnStart(false);
  menu.showRow(2);
  emit context.events.spreadLoaded();
  EXPECT_EQ(context.state.MenuRow, 2);
}

TEST_F(MenuBarTest, TheMarkerTellsTheRowAndAPressOnItTurnsTheRowsAsTheBarDoes) {
  table.setScreenWidth(1280);
  QGraphicsItem* marker = menu.rowMarker();
  ASSERT_NE(marker, nullptr);
  const QRectF fifth = table.menuButton(4)->sceneBoundingRect();
  const QRectF place = marker->sceneBoundingRect();
  EXPECT_GT(place.left(), fifth.right()) << "beside the buttons, never over them";
  EXPECT_TRUE(table.menuBar()->sceneBoundingRect().contains(place));
  for (int row = 0; row < kMenuRowCount; ++row) {
    menu.showRow(row);
    const QString tip = table.menuBar()->toolTip();
    // The tooltip gives the number of rows and the current row counted from 1, and the marker
    // carries the same tooltip as the bar.
    EXPECT_TRUE(tip.contains(QStringLiteral("%1 段のうち %2 段目").arg(kMenuRowCount).arg(row + 1)))
        << tip.toStdString();
    EXPECT_EQ(marker->toolTip(), tip);
  }
  // A hit test at the marker's centre finds an item that reports itself as the bar, so a press
  // there turns the rows just as a press on the bar does.
  QGraphicsItem* pressed = table.elementAt(place.center());
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(TableItemElement(*pressed), TableElement::MenuBar) << "the marker takes no click of its own";
}

}  // namespace
}  // namespace quillory
