/*
 * Drives SpreadListWindow against a TableFixture table, a SpreadStrip and the shared context, and
 * checks that the window, the strip and the settings all point at the same spread slot. A slot
 * number is 50 × list page + entry, so entry 12 on page 2 is slot 112. Because members are built
 * before a constructor body runs, the fixture names slots 1 to 250 and loads the strip after both
 * the strip and the window exist. Each test opens the window and then drives it with mouse
 * presses, key clicks or signals emitted on the table.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "display/bevel_button.h"
#include "editors/spread_list_window.h"
#include "engine/spread_strip.h"
#include "platform/screen_units.h"
#include "support/keyboard.h"
#include "support/table_fixture.h"
#include "support/widget_actions.h"

namespace quillory {
namespace {

using testing::InTwips;

// Presses and then releases at the widget's centre to make a full click; some tests press alone so
// they can check the state between press and release.
void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(widget, button);
  QTest::mouseRelease(widget, button);
}

class SpreadListWindowTest : public testing::TableFixture {
 protected:
  SpreadListWindowTest() {
    // Each slot gets a name built from its number, so any caption or text shows which slot it came
    // from; slot 57, for example, reads 名前57.
    for (int i = 1; i <= 250; ++i) context.settings.SpreadNames[i] = QStringLiteral("名前%1").arg(i);
    strip.load(1280);
  }
  // Lists which of strip buttons 1 to 50 are visible, which tells which group of five the strip is
  // showing.
  QList<int> visibleStripButtons() const {
    QList<int> shown;
    for (int i = 1; i <= 50; ++i) {
      if (table.stripButton(i)->isVisible()) shown.append(i);
    }
    return shown;
  }
  // Whether strip button i, the start and a rename would all mean the same slot.
  void expectStripAgrees(int page) {
    EXPECT_EQ(context.state.ListPage, page);
    // Buttons 1, 17 and 50 sample the first, a middle and the last button; on page 3, button 17
    // must show the name of slot 167.
    for (int i : {1, 17, 50}) {
      EXPECT_EQ(table.stripButton(i)->caption(), context.settings.SpreadNames[50 * page + i]) << i;
    }
  }

  // Declared before window so it is constructed first, since window is built from it.
  SpreadStrip strip{context, table};
  SpreadListWindow window{context, table, strip};
};

TEST_F(SpreadListWindowTest, LaysOutFivePagesOfFiftyWithYellowNumbers) {
  window.open();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("スプレッド一覧選択"));
  EXPECT_TRUE(context.state.SpreadListOpen);
  // The expected size is 11595 − 120 by 4935 − 390 twips, which is 11475 by 4545 twips converted
  // to pixels.
  EXPECT_EQ(window.size(), QSize(TwipsToPixels(11595 - 120), TwipsToPixels(4935 - 390)));
  const QStringList pages{QStringLiteral("1 ～ 50"), QStringLiteral("51 ～ 100"), QStringLiteral("101 ～ 150"),
                          QStringLiteral("151 ～ 200"), QStringLiteral("201 ～ 250")};
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(window.pageButton(p)->text(), pages[p]);
    // Page buttons are spaced 2250 twips apart starting at 390, so page 4 starts at 9390.
    EXPECT_EQ(InTwips(window.pageButton(p), &window), QRect(2250 * p + 390, 90, 1815, 225));
  }
  // The close button sits at left 4890, with its top 405 − 90 = 315 twips above the window's
  // bottom edge.
  EXPECT_EQ(InTwips(window.closeButton(), &window).topLeft(), QPoint(4890, PixelsToTwips(window.height()) - 405 + 90));
  // Entry 5r + c: row r, column c.
  struct Case {
    int entry, left, top;
  };
  // The left edge is 390 + 2250 × ((entry − 1) mod 5) and the top is 660 + 330 × ((entry − 1) /
  // 5); entry 12 gives 2640, 1320 and entry 50 gives 9390, 3630.
  for (const Case& c : {Case{1, 390, 660}, Case{5, 9390, 660}, Case{12, 2640, 1320}, Case{50, 9390, 3630}}) {
    EXPECT_EQ(InTwips(window.entry(c.entry), &window), QRect(c.left, c.top, 1815, 225)) << c.entry;
    // Each number label starts 390 twips left of its entry and is 405 wide, so it overlaps the
    // entry by 15.
    EXPECT_EQ(InTwips(window.numberLabel(c.entry), &window), QRect(c.left - 390, c.top, 405, 225)) << c.entry;
  }
  EXPECT_EQ(window.entry(12)->text(), QStringLiteral("名前12"));
  EXPECT_EQ(window.numberLabel(12)->text(), QStringLiteral("12"));
  EXPECT_EQ(window.numberLabel(1)->palette().color(QPalette::WindowText), QColor(Qt::yellow));

  // Page 4 shows slots 201 to 250, so entry 1 reads slot 201 and label 50 shows 250.
  Click(window.pageButton(4));
  EXPECT_EQ(window.entry(1)->text(), QStringLiteral("名前201"));
  EXPECT_EQ(window.numberLabel(50)->text(), QStringLiteral("250"));
}

TEST_F(SpreadListWindowTest, PickingEntry12OnPage2StartsSpread112AndShowsItsStripGroup) {
  window.open();
  Click(window.pageButton(2));
  // A press alone already moves the strip to the entry's page and group; only the release picks
  // the spread.
  QTest::mousePress(window.entry(12), Qt::LeftButton);
  EXPECT_TRUE(window.entry(12)->sunken());
  EXPECT_TRUE(window.entry(12)->selectedLook());
  // Entry 12 falls in the third group of five, buttons 11 to 15, which is why group() is 2 and
  // button 11 shows slot 111.
  EXPECT_EQ(visibleStripButtons(), (QList<int>{11, 12, 13, 14, 15}));
  EXPECT_EQ(table.stripButton(11)->caption(), QStringLiteral("名前111"));
  EXPECT_EQ(strip.group(), 2);

  QTest::mouseRelease(window.entry(12), Qt::LeftButton);
  // The release starts slot 50 × 2 + 12 = 112 and closes the list.
  EXPECT_EQ(context.state.CurrentSpread, 112);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(context.state.SpreadListOpen);
  expectStripAgrees(2);
}

TEST_F(SpreadListWindowTest, CloseButtonRestoresThePageAndTheFrameKeepsIt) {
  window.open();
  Click(window.pageButton(3));
  EXPECT_EQ(context.state.ListPage, 3);
  // The close button puts ListPage back to 0, the page the window opened with, and the strip
  // follows it.
  Click(window.closeButton());
  EXPECT_FALSE(window.isVisible());
  expectStripAgrees(0);

  window.open();
  Click(window.pageButton(3));
  // Closing through window.close() instead keeps page 3, both in state and on the strip.
  window.close();
  EXPECT_FALSE(context.state.SpreadListOpen);
  expectStripAgrees(3);

  // A strip button then starts the spread it shows.
  emit table.pressed(TableElement::StripButton, 2, Qt::LeftButton, QPointF());
  emit table.released(TableElement::StripButton, 2, Qt::LeftButton, QPointF());
  EXPECT_EQ(context.state.CurrentSpread, 152);
}

TEST_F(SpreadListWindowTest, RenamingEntry7OnPage1ChangesSlot57AndTheStrip) {
  int renamedSlot = 0;
  strip.spreadRenamed = [&](int slot, const QString&) { renamedSlot = slot; };
  // Setting page 1 in state and on the strip before opening makes the window open on that page, so
  // entry 7 is slot 57.
  context.state.ListPage = 1;
  strip.showPage(1);
  window.open();
  // A right press opens the rename editor over the entry, filled with the current name.
  QTest::mousePress(window.entry(7), Qt::RightButton);
  QLineEdit* editor = window.renameEditor();
  ASSERT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->geometry(), window.entry(7)->geometry());
  EXPECT_EQ(editor->text(), QStringLiteral("名前57"));
  editor->setText(QStringLiteral("新しい名前"));
  // Return writes the name to settings, the entry, strip button 7 and the spreadRenamed hook,
  // marks the settings dirty and leaves the list open.
  QTest::keyClick(editor, Qt::Key_Return);

  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(context.settings.SpreadNames[57], QStringLiteral("新しい名前"));
  EXPECT_EQ(window.entry(7)->text(), QStringLiteral("新しい名前"));
  EXPECT_EQ(table.stripButton(7)->caption(), QStringLiteral("新しい名前"));
  EXPECT_TRUE(context.state.SettingsDirty);
  EXPECT_EQ(renamedSlot, 57);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(SpreadListWindowTest, ARenameIsLeftByAClickOnTheWindowAndTheSameNameChangesNothing) {
  window.open();
  QTest::mousePress(window.entry(3), Qt::RightButton);
  QTest::keyClicks(window.renameEditor(), QStringLiteral("x"));
  // A click elsewhere in the window, here on the number label, closes the editor without saving
  // the typed text.
  Click(window.numberLabel(3));
  EXPECT_FALSE(window.renameEditor()->isVisible());
  EXPECT_EQ(context.settings.SpreadNames[3], QStringLiteral("名前3"));

  QTest::mousePress(window.entry(3), Qt::RightButton);
  // Return with the name unchanged saves nothing, so SettingsDirty stays false.
  QTest::keyClick(window.renameEditor(), Qt::Key_Return);
  EXPECT_FALSE(context.state.SettingsDirty);
}

TEST_F(SpreadListWindowTest, EntriesTakeTheStripFontAndTheOtherButtonsTheWindowFont) {
  context.settings.FontNames[12] = QStringLiteral("ＭＳ 明朝");
  context.settings.FontSizes[12] = 12.0f;
  context.settings.FontNames[0] = QStringLiteral("ＭＳ Ｐゴシック");
  context.settings.FontSizes[0] = 9.0f;
  // Entries use font slot 12 and the page and close buttons use slot 0; sizes are points converted
  // at 96 dpi as points × 96 / 72, so 9 points gives 12 pixels.
  window.applyFonts();
  EXPECT_EQ(window.entry(30)->font().family(), QStringLiteral("ＭＳ 明朝"));
  EXPECT_EQ(window.entry(30)->font().pixelSize(), 16) << "12 points at 96 dpi";
  EXPECT_EQ(window.pageButton(1)->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
  EXPECT_EQ(window.closeButton()->font().pixelSize(), 12);
}

TEST_F(SpreadListWindowTest, TabReadsPagesThenEntriesRowByRowAndTheKeysPickASpread) {
  window.open();
  ASSERT_TRUE(testing::ActivateForKeys(&window));
  std::vector<QWidget*> expected;
  for (int p = 0; p < 5; ++p) expected.push_back(window.pageButton(p));
  for (int i = 1; i <= 7; ++i) expected.push_back(window.entry(i));
  // Eleven Tab steps from page button 0 visit the five page buttons and then entries 1 to 7 in row
  // order, with entry 6 starting the second row.
  EXPECT_EQ(testing::TabWalk(window.pageButton(0), 11), expected);
  // The close button comes after entry 50, last in the order.
  EXPECT_EQ(testing::TabWalk(window.entry(50), 1), (std::vector<QWidget*>{window.entry(50), window.closeButton()}));

  // A walk of zero steps only focuses the starting widget, ready for the keys that follow.
  testing::TabWalk(window.pageButton(2), 0);
  testing::KeyOnFocus(Qt::Key_Space);
  EXPECT_EQ(window.entry(1)->text(), QStringLiteral("名前101"));
  testing::TabWalk(window.entry(12), 0);
  // The entry's accessible name is the spread name it shows, here slot 112 on page 2.
  EXPECT_EQ(testing::AccessibleOf(window.entry(12)).name, QStringLiteral("名前112"));
  testing::KeyOnFocus(Qt::Key_Return);
  EXPECT_EQ(context.state.CurrentSpread, 112);
  EXPECT_FALSE(window.isVisible());
  expectStripAgrees(2);
}

}  // namespace
}  // namespace quillory
