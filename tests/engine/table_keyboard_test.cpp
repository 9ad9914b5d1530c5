#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QPainter>
#include <QTest>

#include "support/keyboard.h"
#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

QString NameOf(const QGraphicsItem* item) {
  if (item == nullptr) return QStringLiteral("-");
  const int index = TableItemIndex(*item);
  const QString name = QString::fromLatin1(TableElementName(TableItemElement(*item).value()));
  return index < 0 ? name : QStringLiteral("%1 %2").arg(name).arg(index);
}

QImage Picture(TableScene& table) {
  QImage image(table.sceneRect().size().toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  table.render(&painter);
  return image;
}

// The scenario's table in a view that has the keyboard, as the main window holds it.
class TableKeyboardTest : public ScenarioFixture {
 protected:
  TableKeyboardTest() {
    view.setFixedSize(table.innerSize());
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&view, k, modifiers);
    pacing->settle();
  }

  // The focused element's names after each of `presses` Tab (or Shift+Tab) presses.
  QStringList tabRound(int presses, bool backwards = false) {
    QStringList names;
    for (int k = 0; k < presses; ++k) {
      key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
      names << NameOf(table.keyFocus());
    }
    return names;
  }

  QGraphicsView view{&table};
};

TEST_F(TableKeyboardTest, TabGoesRoundTheStripAndTheMenuAndTheKeysRunAReading) {
  writeSpread(1, ScenarioSpread(QStringLiteral("01053700083701")));
  ASSERT_TRUE(testing::ActivateForKeys(&view));
  ASSERT_TRUE(view.hasFocus());

  // Reading order: the strip and its five buttons, the menu bar and its first row, round again.
  EXPECT_EQ(tabRound(13), (QStringList{"Strip", "StripButton 1", "StripButton 2", "StripButton 3", "StripButton 4",
                                       "StripButton 5", "MenuBar", "MenuButton 0", "MenuButton 1", "MenuButton 2",
                                       "MenuButton 3", "MenuButton 4", "Strip"}));
  EXPECT_EQ(tabRound(2, true), (QStringList{"MenuButton 4", "MenuButton 3"}));
  EXPECT_TRUE(table.menuButton(3)->focusMark());
  EXPECT_EQ(view.accessibleName(), QStringLiteral("スプレッド説明")) << "a screen reader hears the caption";

  // Return on the strip's first button picks the spread, as a left click does.
  key(Qt::Key_Escape);
  EXPECT_EQ(table.keyFocus(), nullptr);
  EXPECT_FALSE(table.menuButton(3)->focusMark());
  EXPECT_EQ(tabRound(2).last(), QStringLiteral("StripButton 1"));
  EXPECT_EQ(view.accessibleName(), QStringLiteral("スプレッド1"));
  key(Qt::Key_Return);
  EXPECT_EQ(context.state.CurrentSpread, 1);
  EXPECT_EQ(startCaption(), QStringLiteral("スタート"));

  // With no button focused, Space is the start button, whatever it shows.
  key(Qt::Key_Escape);
  key(Qt::Key_Space);
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  EXPECT_TRUE(table.positionLabel(3)->isVisible());

  // F5 proceeds wherever the focus is: here it sits on the strip.
  EXPECT_EQ(tabRound(1).last(), QStringLiteral("Strip"));
  key(Qt::Key_F5);
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_TRUE(table.cardBox(3)->isVisible());
  EXPECT_FALSE(table.positionLabel(3)->isVisible());
  EXPECT_FALSE(context.state.SpreadListOpen) << "F5 did not act on the focused strip";

  // Space on the start button itself, reached by Tab, ends the program's last step.
  for (int k = 0; k < 20 && table.keyFocus() != table.menuButton(kStartButtonIndex); ++k) key(Qt::Key_Tab);
  EXPECT_EQ(view.accessibleName(), QStringLiteral("次へ"));
  key(Qt::Key_Space);
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_EQ(startCaption(), QString());
}

TEST_F(TableKeyboardTest, KeysSendWhatTheMouseSendsAndTheMarkStaysOffPictures) {
  ASSERT_TRUE(testing::ActivateForKeys(&view));
  QStringList sent;
  QObject::connect(&table, &TableScene::pressed, [&](TableElement element, int index, Qt::MouseButton b, QPointF) {
    sent << QStringLiteral("pressed %1 %2 %3").arg(TableElementName(element)).arg(index).arg(int(b));
  });
  QObject::connect(&table, &TableScene::released, [&](TableElement element, int index, Qt::MouseButton b, QPointF) {
    sent << QStringLiteral("released %1 %2 %3").arg(TableElementName(element)).arg(index).arg(int(b));
  });

  // The menu bar itself: a left click and Return both show the next row; the round follows it.
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButton mouse;
  };
  const Case cases[] = {{Qt::Key_Return, Qt::NoModifier, Qt::LeftButton},
                        {Qt::Key_Space, Qt::NoModifier, Qt::LeftButton},
                        {Qt::Key_F10, Qt::ShiftModifier, Qt::RightButton},
                        {Qt::Key_Menu, Qt::NoModifier, Qt::RightButton}};
  const QPointF onBar(3, table.innerSize().height() - 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    sent.clear();
    const int row = context.state.MenuRow;
    clickAt(onBar, c.mouse);
    const QStringList byMouse = sent;
    EXPECT_EQ(context.state.MenuRow, (row + 1) % kMenuRowCount);
    sent.clear();
    table.setKeyFocus(table.menuBar());
    key(c.key, c.modifiers);
    EXPECT_EQ(sent, byMouse);
    EXPECT_EQ(context.state.MenuRow, (row + 2) % kMenuRowCount);
  }
  context.state.MenuRow = 0;
  menuBar.showRow(1);
  table.setKeyFocus(table.menuBar());
  EXPECT_EQ(tabRound(5), (QStringList{"MenuButton 9", "MenuButton 5", "MenuButton 6", "MenuButton 7", "MenuButton 8"}));

  // Operation buttons shown on the table join the round between the strip and the menu bar.
  table.reverseButton()->setCaption(QStringLiteral("反転"));
  table.reverseButton()->moveTo(400, 300);
  table.reverseButton()->show();
  table.topBottomButton(1)->setCaption(QStringLiteral("上下"));
  table.topBottomButton(1)->moveTo(200, 300);
  table.topBottomButton(1)->show();
  table.setKeyFocus(table.stripButton(5));
  EXPECT_EQ(tabRound(3), (QStringList{"TopBottomButton 1", "ReverseButton", "MenuBar"}));

  // The mark shows in the view only: a picture of the table stays as without it.
  table.setKeyFocus(nullptr);
  const QImage bare = Picture(table);
  const QImage onScreenBare = view.grab().toImage();
  table.setKeyFocus(table.reverseButton());
  EXPECT_TRUE(table.reverseButton()->focusMark());
  EXPECT_EQ(Picture(table), bare);
  EXPECT_NE(view.grab().toImage(), onScreenBare);

  // A click of the mouse puts the keys back on the start button.
  clickAt(QPointF(5, 300), Qt::LeftButton);
  EXPECT_EQ(table.keyFocus(), nullptr);
  EXPECT_EQ(view.accessibleName(), QStringLiteral("テーブル"));
}

}  // namespace
}  // namespace quillory
