/*
 * Tests BarColumnLeft's column arithmetic and SpreadStrip, the bar of spread buttons. Each group
 * shows five names from the current page. A right press on the bar moves to the next group, and a
 * left press on the bar opens the spread list. A left press on a button starts that spread, and a
 * right press on a button opens a rename editor. The fixture names all 250 slots, loads the strip
 * for a 1280-pixel screen and drives it by emitting the table's pressed and released signals.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "engine/spread_strip.h"
#include "support/spread_fields.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using testing::TableFixture;

TEST(BarColumnTest, ColumnsAreSixthsOfTheScreenLessHalfAColumn) {
  struct Case {
    int screenWidth;
    int k;
    int left;
  };
  // The left edge is k times L, less L/2 rounded as noted, where L is a sixth of the screen width:
  // 1280 and k 5 give 5 · 213 − 106 = 959.
  const Case cases[] = {
      {1280, 1, 107}, {1280, 5, 959},  // L = 213, L/2 = 106.5 → 106
      {1024, 1, 85},  {1024, 3, 427},  // L = 171 (170.67), L/2 = 85.5 → 86
      {1366, 2, 342},                  // L = 228, L/2 = 114
      {800, 4, 466},                   // L = 133, L/2 = 66.5 → 66
  };
  for (const Case& c : cases) EXPECT_EQ(BarColumnLeft(c.screenWidth, c.k), c.left) << c.screenWidth << " " << c.k;
}

class SpreadStripTest : public TableFixture {
 protected:
  SpreadStripTest() {
    for (int i = 1; i <= 250; ++i) context.settings.SpreadNames[i] = QStringLiteral("名前%1").arg(i);
    strip.load(1280);
  }
  void press(TableElement element, int index, Qt::MouseButton button) {
    // Emitting pressed and then released makes a whole click, at a null point.
    emit table.pressed(element, index, button, QPointF());
    emit table.released(element, index, button, QPointF());
  }
  QList<int> visibleButtons() const {
    QList<int> shown;
    // Indices 0 to 50 are scanned, though only indices from 1 up are expected to show.
    for (int i = 0; i <= 50; ++i) {
      if (table.stripButton(i)->isVisible()) shown.append(i);
    }
    return shown;
  }

  SpreadStrip strip{context, table};
};

TEST_F(SpreadStripTest, ShowsTheFirstFiveOfThePageInTheFiveColumns) {
  EXPECT_EQ(visibleButtons(), (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(table.stripButton(3)->caption(), QStringLiteral("名前3"));
  EXPECT_EQ(table.stripButton(1)->left(), 107);
  // Button 6 starts group 1, whose five buttons reuse the columns of buttons 1 to 5.
  EXPECT_EQ(table.stripButton(6)->left(), 107) << "every group uses the same places";
  EXPECT_EQ(table.stripButton(10)->left(), 959);
  EXPECT_EQ(table.stripButton(10)->top(), 6);
  EXPECT_EQ(table.stripButton(10)->width(), 121);
  EXPECT_EQ(table.stripButton(10)->height(), 15);
}

TEST_F(SpreadStripTest, TheRightButtonOnTheBarShowsTheNextFiveAndTenPressesComeBack) {
  press(TableElement::Strip, -1, Qt::RightButton);
  EXPECT_EQ(visibleButtons(), (QList<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(strip.group(), 1);
  // Ten groups of five cover 50 buttons, so ten right presses in all wrap back to group 0.
  for (int i = 1; i < 10; ++i) press(TableElement::Strip, -1, Qt::RightButton);
  EXPECT_EQ(visibleButtons(), (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(strip.group(), 0);
}

TEST_F(SpreadStripTest, TheLeftButtonOnTheBarOpensTheSpreadListAndOnAButtonStartsTheSpread) {
  int opened = 0;
  int closed = 0;
  strip.openSpreadList = [&] { ++opened; };
  strip.closeSpreadList = [&] { ++closed; };
  press(TableElement::Strip, -1, Qt::LeftButton);
  EXPECT_EQ(opened, 1);
  context.state.ListPage = 1;
  press(TableElement::StripButton, 4, Qt::LeftButton);
  EXPECT_EQ(closed, 1);
  // Page 1, button 4 gives spread 1 · 50 + 4 = 54.
  EXPECT_EQ(context.state.CurrentSpread, 54);
  EXPECT_TRUE(context.run.AwaitingStart);
}

TEST_F(SpreadStripTest, AStripClickIsIgnoredWhileAShuffleOrAMotionRuns) {
  // Each flag is set alone and then cleared again, so either one by itself must block the click.
  for (auto* flag : {&context.state.ShuffleRunning, &context.run.MotionBusy}) {
    *flag = true;
    press(TableElement::StripButton, 2, Qt::LeftButton);
    EXPECT_EQ(context.state.CurrentSpread, 0);
    *flag = false;
  }
}

TEST_F(SpreadStripTest, RenamingStoresTheNewNameOnEnterAndMarksTheSettings) {
  int renamedSpread = 0;
  QString renamedTo;
  strip.spreadRenamed = [&](int spread, const QString& name) {
    renamedSpread = spread;
    renamedTo = name;
  };
  context.state.ListPage = 1;
  // showPage(1) puts page 1's names on the buttons, so button 3 offers 名前53 for editing.
  strip.showPage(1);
  press(TableElement::StripButton, 3, Qt::RightButton);
  ASSERT_TRUE(strip.renaming());
  QLineEdit* editor = strip.renameEditor();
  EXPECT_EQ(editor->text(), QStringLiteral("名前53"));
  editor->setText(QStringLiteral("ケルト十字"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(strip.renaming());
  EXPECT_EQ(table.stripButton(3)->caption(), QStringLiteral("ケルト十字"));
  EXPECT_EQ(context.settings.SpreadNames[53], QStringLiteral("ケルト十字"));
  EXPECT_TRUE(context.state.SettingsDirty);
  EXPECT_EQ(renamedSpread, 53);
  EXPECT_EQ(renamedTo, QStringLiteral("ケルト十字"));
}

TEST_F(SpreadStripTest, RenamingToTheSameNameChangesNothing) {
  press(TableElement::StripButton, 3, Qt::RightButton);
  // Enter ends the rename just as Return does, and an unchanged name leaves SettingsDirty false.
  QTest::keyClick(strip.renameEditor(), Qt::Key_Enter);
  EXPECT_FALSE(strip.renaming());
  EXPECT_FALSE(context.state.SettingsDirty);
}

TEST_F(SpreadStripTest, AClickOnTheTableOrTheBarOrANewGroupCancelsTheRename) {
  const std::pair<TableElement, Qt::MouseButton> cancels[] = {{TableElement::Table, Qt::LeftButton},
                                                              {TableElement::CardBox, Qt::LeftButton},
                                                              {TableElement::Strip, Qt::LeftButton},
                                                              {TableElement::Strip, Qt::RightButton}};
  // Each target gets only a pressed signal, and the edited text must be dropped rather than saved.
  for (const auto& [element, button] : cancels) {
    press(TableElement::StripButton, 2, Qt::RightButton);
    strip.renameEditor()->setText(QStringLiteral("変えた"));
    emit table.pressed(element, 1, button, QPointF());
    EXPECT_FALSE(strip.renaming()) << TableElementName(element);
    EXPECT_EQ(context.settings.SpreadNames[2], QStringLiteral("名前2")) << TableElementName(element);
  }
  EXPECT_FALSE(context.state.SettingsDirty);
}

}  // namespace
}  // namespace quillory
