/*
 * End-to-end scenarios that build or change a spread in the designer window with mouse and
 * keyboard events, then run it on the table as a reading. The fixture sizes the table, creates a
 * SpreadDesigner at full zoom, and replaces its startSpread callback so that trying out a slot
 * turns the strip to the slot's page and starts the spread there. readThrough then presses start
 * and answers each wait until the spread ends, recording where the cards lay once all were open.
 * Each test checks both the saved file and what the table showed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "designer/design_edits.h"
#include "designer/designer_window.h"
#include "designer/program_recipes.h"
#include "designer/step_list_editor.h"
#include "engine/spread_start.h"
#include "platform/cp932.h"
#include "support/scenario.h"

namespace quillory {
namespace {

const QString kShipped = QStringLiteral(QUILLORY_SHIPPED_DATA);
constexpr QSize kTable(1280, 800);

// Spreads made or changed in the designer and then read on the table, by a user who clicks what
// each step asks for.
class DesignerScenario : public testing::ScenarioFixture {
 protected:
  DesignerScenario() {
    table.setTableSize(kTable, kTable);
    designer = std::make_unique<SpreadDesigner>(context, DesignBacks{}, table.outerSize());
    // The scenarios place cards to the pixel: the table at its real size, one table pixel a screen pixel.
    designer->canvas()->setZoom(1.0);
    // The list page is stored in the shared state before the strip shows it, and StartSpread takes
    // the 1-based place on that page rather than the slot number; pacing is settled before the
    // callback returns.
    designer->startSpread = [this](int n) {
      context.state.ListPage = static_cast<qint16>((n - 1) / kSpreadsPerPage);
      strip.showPage(context.state.ListPage);
      [[maybe_unused]] auto start = StartSpread(context, table, (n - 1) % kSpreadsPerPage + 1);
      pacing->settle();
    };
  }
  // The designer is released first, while the context and table it was built with still exist.
  ~DesignerScenario() override { designer.reset(); }

  void clickCanvas(QPoint point, Qt::KeyboardModifiers modifiers = {}) {
    DesignCanvas* canvas = designer->canvas();
    // Scene points are table pixels; mapFromScene turns them into viewport coordinates for the
    // event.
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, modifiers, canvas->mapFromScene(point));
  }
  void dragCanvas(QPoint from, QPoint to) {
    DesignCanvas* canvas = designer->canvas();
    QTest::mousePress(canvas->viewport(), Qt::LeftButton, {}, canvas->mapFromScene(from));
    QTest::mouseMove(canvas->viewport(), canvas->mapFromScene(to));
    QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, {}, canvas->mapFromScene(to));
  }

  // What the table showed while every position lay open.
  struct OpenTable {
    bool seen = false;
    std::vector<QPoint> cardCentres;  // positions 1..PositionCount
  };

  // Starts the spread on the table and answers every wait until the spread ends itself.
  OpenTable readThrough() {
    OpenTable open;
    pressStart();
    bool cardClicked = false;
    // At most 60 rounds, ending early once CurrentSpread drops to 0, which is how the spread
    // ending itself shows.
    for (int round = 0; round < 60 && context.state.CurrentSpread != 0; ++round) {
      settleUntilItWaits();
      const int positions = context.spread.PositionCount;
      bool allOpen = positions > 0;
      // SlotOpened is indexed from 1, and a spread with no positions never counts as all open.
      for (int i = 1; i <= positions; ++i) allOpen = allOpen && context.deck.SlotOpened[i] == 1;
      // Centres are recorded only the first time every position is open, in position order, so
      // cardCentres[0] belongs to position 1.
      if (allOpen && !open.seen) {
        open.seen = true;
        for (int i = 1; i <= positions; ++i)
          open.cardCentres.push_back(table.cardBox(i)->sceneBoundingRect().center().toPoint());
      }
      if (!runWaitsForUser()) break;
      // In an interval wait one card is picked, a third of the deck's count but at least 2 (78
      // cards give card 26), and that round skips start; the next round presses start again.
      if (context.modes.Interval.active && !cardClicked) {
        clickCard(std::max(2, context.spread.DeckCount / 3));
        cardClicked = true;
        continue;
      }
      cardClicked = false;
      pressStart();
    }
    return open;
  }

  std::unique_ptr<SpreadDesigner> designer;
};

TEST_F(DesignerScenario, ASpreadMadeWithTheMouseRunsAsAReadingAtOnce) {
  ASSERT_TRUE(designer->openSlot(40));
  const std::vector<QPoint> places{{300, 300}, {500, 300}, {700, 300}, {400, 520}, {600, 520}};
  for (const QPoint& place : places) clickCanvas(place);
  // After five clicks on empty table have made positions 1 to 5, a plain click on the first
  // selects it, and the two Shift clicks join lines, the second ending at position 4 as LineTo[1]
  // shows.
  clickCanvas(places[0]);
  clickCanvas(places[1], Qt::ShiftModifier);
  clickCanvas(places[3], Qt::ShiftModifier);
  // Recipe 2 is chosen in the combo box and applied by the button found by its caption; its codes
  // must become the program.
  designer->stepList()->recipes()->setCurrentIndex(2);
  for (QPushButton* button : designer->stepList()->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("ひな型を使う")) button->click();
  }
  ASSERT_EQ(designer->design().spread().PositionCount, 5);
  ASSERT_EQ(ProgramCodes(designer->design().spread()), ProgramRecipes()[2].codes);

  ASSERT_TRUE(designer->tryOut());
  EXPECT_EQ(context.state.CurrentSpread, 40);
  EXPECT_EQ(context.spread.PositionCount, 5);
  EXPECT_TRUE(context.spread.lineIsDrawable(0));
  EXPECT_TRUE(context.spread.lineIsDrawable(1));
  EXPECT_EQ(context.spread.LineTo[1], 4);

  const OpenTable open = readThrough();
  ASSERT_TRUE(open.seen) << "the reading never opened its five cards";
  std::vector<QPoint> expected(places.begin(), places.end());
  // At zoom 1.0 scene points equal table pixels, so each card must be centred exactly where it was
  // clicked.
  EXPECT_EQ(open.cardCentres, expected);
  EXPECT_EQ(context.state.CurrentSpread, 0) << "the recipe ends the spread";
  EXPECT_TRUE(
      context.history.Entries[static_cast<size_t>(context.history.HistoryIndex)].contains(QStringLiteral("位置5")));
}

TEST_F(DesignerScenario, AShippedSpreadMovedAndRelabelledStillRuns) {
  QFile shipped(kShipped + QStringLiteral("/DATA/SP21.DAT"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray original = shipped.readAll();
  dir.writeBytes(SpreadFilePath(21), original);
  // With AutoAdjustPositions off, the card centre on the table is expected to be exactly the
  // dragged point.
  context.settings.AutoAdjustPositions = 0;

  ASSERT_TRUE(designer->openSlot(21));
  const SpreadDef before = designer->design().spread();
  const QPoint card(before.Positions[1].CardX, before.Positions[1].CardY);
  dragCanvas(card, card + QPoint(40, 30));
  // The click after the drag selects the moved card, so the label editor edits position 1.
  clickCanvas(card + QPoint(40, 30));
  designer->labelEdit()->selectAll();
  for (const QChar c : QStringLiteral("新しい意味")) {
    QTest::sendKeyEvent(QTest::Click, designer->labelEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  ASSERT_TRUE(designer->save());

  // Only position 1's place and label changed in the file.
  const FieldFile was = ParseFields(DecodeCp932(original));
  const FieldFile now = ParseFields(designer->design().fileText());
  ASSERT_EQ(was.size(), now.size());
  QList<int> changed;
  for (int f = 0; f < was.size(); ++f) {
    if (was[f] != now[f]) changed.append(f);
  }
  // Field 2 is position 1's CardX and field 80 its CardY; field 314 is position 1's label text,
  // and 392, 470, 548 and 626 follow at the same stride of 78 between per-position fields.
  EXPECT_EQ(changed, (QList<int>{2, 80, 314, 392, 470, 548, 626}));

  // Calling startSpread directly makes the table load the file just saved.
  designer->startSpread(21);
  ASSERT_EQ(context.spread.Positions[1].LabelText, QStringLiteral("新しい意味"));
  const OpenTable open = readThrough();
  ASSERT_TRUE(open.seen);
  EXPECT_EQ(open.cardCentres.front(), card + QPoint(40, 30));
  EXPECT_EQ(context.state.CurrentSpread, 0);
}

}  // namespace
}  // namespace quillory
