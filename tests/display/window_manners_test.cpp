/*
 * Tests for window helpers. CentredOver computes a window's top-left, and CloseOnEscape closes a
 * window on a plain Escape that no child handles. KeepWindowPlace first fits and centres a window
 * over the table area, then later restores the position and size saved under its name. The windows
 * are real widgets that are shown and waited on until exposed, and a temporary app directory holds
 * the saved places.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "display/window_manners.h"
#include "platform/app_directory.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

TEST(WindowManners, AWindowIsCentredOverTheTableAndStaysOnTheScreen) {
  const QRect screen(0, 0, 1280, 800);
  const QRect table(0, 40, 1280, 720);
  struct Case {
    QSize window;
    QPoint expected;
    const char* what;
  };
  // (1280 - 600) / 2 = 340 and 40 + (720 - 400) / 2 = 200. The 780-high window centred on the
  // table starts at y 10 and still fits the 800-high screen. The 1400 x 900 window is pinned to
  // the screen's top-left.
  for (const Case& c :
       {Case{{600, 400}, {340, 200}, "fits: centred between the bars"}, Case{{1280, 720}, {0, 40}, "exactly the table"},
        Case{{1100, 780}, {90, 10}, "taller than the table: centred on it, inside the screen"},
        Case{{1400, 900}, {0, 0}, "larger than the screen: its title bar stays in sight"}}) {
    EXPECT_EQ(CentredOver(c.window, table, screen), c.expected) << c.what;
  }
  // A table on a second screen to the right.
  EXPECT_EQ(CentredOver({400, 300}, QRect(1280, 40, 1920, 1000), QRect(1280, 0, 1920, 1080)), QPoint(2040, 390));
}

class WindowMannersWindow : public ::testing::Test {
 protected:
  // A combo box and a line edit: one child that takes Escape for itself and one that does not.
  std::unique_ptr<QWidget> makeWindow() {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    auto* list = new QComboBox(window.get());
    list->addItems({QStringLiteral("一"), QStringLiteral("二")});
    list->setObjectName(QStringLiteral("list"));
    auto* edit = new QLineEdit(window.get());
    edit->setObjectName(QStringLiteral("edit"));
    layout->addWidget(list);
    layout->addWidget(edit);
    window->resize(300, 200);
    return window;
  }

  testing::TempAppDir dir;
  // The placings below store where a window was left in this directory.
  AppDirectory appDir = dir.appDirectory();
};

TEST_F(WindowMannersWindow, EscapeClosesTheWindowUnlessSomethingInsideTakesIt) {
  auto window = makeWindow();
  CloseOnEscape(window.get());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  // An open drop-down list takes the first Escape for itself.
  auto* list = window->findChild<QComboBox*>(QStringLiteral("list"));
  list->showPopup();
  QWidget* popup = list->view()->window();
  ASSERT_TRUE(popup->isVisible());
  // Escape goes to the popup's view, which closes the list and consumes the key.
  QTest::keyClick(list->view(), Qt::Key_Escape);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(window->isVisible()) << "the list closed, not the window";

  // A key with a modifier is no Escape of the window.
  auto* edit = window->findChild<QLineEdit*>(QStringLiteral("edit"));
  QTest::keyClick(edit, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_TRUE(window->isVisible());
  // An edit that has no use for Escape passes it on.
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowMannersWindow, AWindowOpensOverTheTableFirstAndWhereItWasLeftAfterwards) {
  const QRect table(100, 60, 900, 600);
  // Both windows use the name "probe", so the second one finds the place saved by the first.
  const auto placing = [&] { return WindowPlacing{&appDir, QStringLiteral("probe"), [table] { return table; }}; };
  QPoint left;
  {
    auto window = makeWindow();
    KeepWindowPlace(window.get(), placing());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect frame = window->frameGeometry();
    // Centred on the table within 2 px horizontally.
    EXPECT_LE(std::abs(frame.center().x() - table.center().x()), 2);
    EXPECT_TRUE(table.contains(frame)) << "never over the strip or the menu bar";
    window->move(frame.topLeft() + QPoint(70, 30));
    window->resize(360, 240);
    left = window->pos();
    // Escape closes a placed window too, and its place is kept as it goes.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
  }
  auto again = makeWindow();
  KeepWindowPlace(again.get(), placing());
  again->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
  // The position and size come back from the saved place rather than from the table.
  EXPECT_EQ(again->pos(), left);
  EXPECT_EQ(again->size(), QSize(360, 240));
}

TEST_F(WindowMannersWindow, AWindowLargerThanTheTableShrinksToItAsFarAsItsContentsAllow) {
  const QRect table(50, 40, 500, 400);
  struct Case {
    QSize minimum;
    bool fitsTheTable;
  };
  for (const Case& c : {Case{{0, 0}, true}, Case{{600, 450}, false}}) {
    auto window = makeWindow();
    window->resize(700, 500);
    window->setMinimumSize(c.minimum);
    // No app directory is passed here; only the fitting to the table is checked.
    KeepWindowPlace(window.get(), {nullptr, QStringLiteral("large"), [table] { return table; }});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect frame = window->frameGeometry();
    if (c.fitsTheTable) {
      // With no minimum size, the frame shrinks to the table exactly.
      EXPECT_EQ(frame, table);
    } else {
      // Shrinking stops at the minimum size, and the window stays centred vertically on the table.
      EXPECT_EQ(window->size(), c.minimum) << "no smaller than its contents allow";
      EXPECT_EQ(frame.center().y(), table.center().y());
    }
  }
}

}  // namespace
}  // namespace quillory
