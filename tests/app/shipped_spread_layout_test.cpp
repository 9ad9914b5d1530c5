#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/load_all_data.h"
#include "datafiles/settings_file.h"
#include "display/colour_settings.h"
#include "display/image_sets.h"
#include "display/spread_display.h"
#include "platform/screen_units.h"
#include "results/meaning_panel.h"
#include "support/scenario.h"
#include "support/shipped_data.h"

namespace quillory {
namespace {

const QString kShipped = QStringLiteral(QUILLORY_SHIPPED_DATA);

// The table of the main window on a 1280 x 800 screen: the window asks for 1280 x 800 and, with
// nothing taken from the screen, its client area is all of it.
constexpr QSize kTable(1280, 800);
constexpr int kScreenWidth = 1280;

// The readings are long but finite; a user who has answered this many waits is stuck.
constexpr int kMostWaits = 80;

// The spread numbers the build ships, from the generated data.
std::vector<int> ShippedSpreads() {
  std::vector<int> numbers;
  const QDir data(kShipped + QStringLiteral("/DATA"));
  for (const QFileInfo& file : data.entryInfoList({QStringLiteral("SP*.DAT")}, QDir::Files)) {
    bool ok = false;
    const int slot = file.completeBaseName().mid(2).toInt(&ok);
    if (ok) numbers.push_back(slot);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

QString ElementName(const QGraphicsItem& item) {
  const int index = TableItemIndex(item);
  const QString name = QString::fromLatin1(TableElementName(TableItemElement(item).value()));
  return name + (index >= 0 ? QStringLiteral("(%1)").arg(index) : QString());
}

QString Describe(const QGraphicsItem& item) {
  QString text = ElementName(item);
  if (const auto* label = dynamic_cast<const TableLabel*>(&item); label && !label->caption().isEmpty()) {
    text += QStringLiteral(" \"%1\"").arg(label->caption().left(12));
  }
  const QRect r = item.sceneBoundingRect().toAlignedRect();
  return text + QStringLiteral(" [%1,%2 %3x%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct Overlap {
  QString what;    // the element and the button, by name
  QString detail;  // with captions and places
};

// Each visible element of the table that lies over a visible strip or menu-bar button, with the
// button: what the user sees there, or clicks, is not the button. The shuffle's cards pass beneath
// the strip and the menu bar, which stay in front of them; a card the user points at comes to the
// front and counts from then on.
std::vector<Overlap> CoveredButtons(const TableScene& table) {
  std::vector<const QGraphicsItem*> buttons;
  for (int i = 0; i <= 50; ++i) {
    if (table.stripButton(i)->isVisible()) buttons.push_back(table.stripButton(i));
  }
  for (int i = 0; i < 15; ++i) {
    if (table.menuButton(i)->isVisible()) buttons.push_back(table.menuButton(i));
  }
  std::vector<Overlap> covered;
  for (const QGraphicsItem* item : table.items()) {
    if (!item->isVisible() || !TableItemElement(*item)) continue;
    const QGraphicsItem* top = item->topLevelItem();
    if (top == table.strip() || top == table.menuBar() || top == table.surface()) continue;
    const QRectF place = item->sceneBoundingRect();
    for (const QGraphicsItem* button : buttons) {
      if (!place.intersects(button->sceneBoundingRect())) continue;
      const bool cardBeneath =
          TableItemElement(*item) == TableElement::CardBox && top->zValue() < button->parentItem()->zValue();
      if (cardBeneath) continue;
      covered.push_back({ElementName(*item) + QStringLiteral(" over ") + ElementName(*button),
                         Describe(*item) + QStringLiteral(" over ") + Describe(*button)});
    }
  }
  return covered;
}

// Every shipped spread read through on the table of a 1280 x 800 screen, by a user who clicks
// what each step asks for. At every wait for the user, and after each of the user's clicks, no
// card, label, special box, meaning panel or meaning bar may lie over a strip or menu-bar button.
class ShippedSpreadLayout : public testing::ScenarioFixture, public ::testing::WithParamInterface<int> {
 protected:
  ShippedSpreadLayout() {
    testing::UseShippedData(kShipped, dir);
    LoadAllData(context);
    context.history = ReadingHistory();
    // Whole-deck motions between two clicks; a running shuffle only pauses and waits for its stop.
    pacing->stepBudget = 20'000;
    prepareTableAsTheMainWindowDoes();
  }

  // The parts of the main window's load that set the size of what lies on the table.
  void prepareTableAsTheMainWindowDoes() {
    Settings& settings = context.settings;
    for (QString& name : settings.FontNames) {
      if (name.isEmpty()) name = QStringLiteral("ＭＳ Ｐゴシック");
    }
    for (int group = 0; group < kFontGroups; ++group) {
      if (settings.FontSizes[group] == 0.0f && DefaultFontSize(group) > 0.0f)
        settings.FontSizes[group] = DefaultFontSize(group);
    }
    table.setScreenWidth(kScreenWidth);
    table.setTableSize(kTable, kTable);
    ApplyTableFonts(context, table);
    ApplyTableColours(context, table);
    strip.load(kScreenWidth);
    menuBar.load(kScreenWidth);
    table.barCaption(0)->setCaption(QStringLiteral("正位置"));
    table.barCaption(1)->setCaption(QStringLiteral("逆位置"));
    for (int bar = 0; bar < 2; ++bar) table.barCaption(bar)->moveTo(TwipsToPixels(90), TwipsToPixels(30));
    table.upperBarText()->moveTo(TwipsToPixels(930), TwipsToPixels(30));
    table.lowerBarText()->moveTo(TwipsToPixels(930), TwipsToPixels(30));
    LoadBackImages(context, table);
    LoadMeaningPanelFrame(context, table);
    ShowCentredOnTable(table, *table.startMessage(), settings.StartMessage);
  }

  // The spread's own button in the strip, the strip turned to its group with the right button.
  void pickShipped(int n) {
    TableLabel* button = table.stripButton(n);
    moveMouseTo(QPointF(button->sceneBoundingRect().center().x(), TableScene::kBarHeight - 2));
    for (int turns = 0; turns < 10 && !button->isVisible(); ++turns) {
      clickAt(QPointF(20, button->sceneBoundingRect().center().y()), Qt::RightButton);
    }
    ASSERT_TRUE(button->isVisible());
    click(button, Qt::LeftButton);
  }

  // What the step that waits asks of the user, by the card operation that takes input now.
  QString operation() const {
    const DeckModes& m = context.modes;
    if (m.ManualShuffleActive) return QStringLiteral("manual shuffle");
    if (context.state.ShuffleRunning) return QStringLiteral("shuffle");
    if (m.Significator.active) return QStringLiteral("significator");
    if (m.Reverse.active) return QStringLiteral("reverse");
    if (m.SwapCut.active || m.ReverseCut.active) return QStringLiteral("cut");
    if (m.TopBottom.active) return QStringLiteral("top/bottom");
    if (m.CutTwo.active) return QStringLiteral("two piles");
    if (m.CutThree.active) return QStringLiteral("three piles");
    if (m.Interval.active) return QStringLiteral("draw from a card");
    if (m.Chosen.active) return QStringLiteral("draw chosen cards");
    if (m.Random.active) return QStringLiteral("draw at random");
    if (context.state.OpeningActive) return QStringLiteral("opening");
    return QString();
  }

  bool isDeckOperation(const QString& op) const { return !op.isEmpty() && op != QStringLiteral("opening"); }

  // The user's clicks for stage `stage` of an operation; false when the operation has had them
  // all and only the proceed is left.
  bool act(const QString& op, int stage) {
    const int deckCount = context.spread.DeckCount;
    const int positions = context.spread.PositionCount;
    const auto card = [deckCount](int k) { return std::clamp(k, 2, std::max(2, deckCount - 1)); };
    if (op == QStringLiteral("manual shuffle")) {
      if (stage > 0) return false;
      for (int i = 0; i < 20; ++i) moveMouseTo(QPointF(300 + 20 * i, 300 + 7 * (i % 5)));
      return true;
    }
    if (op == QStringLiteral("significator") || op == QStringLiteral("cut") ||
        op == QStringLiteral("draw from a card")) {
      if (stage > 0) return false;
      clickCard(card(deckCount / 3));
      return true;
    }
    if (op == QStringLiteral("reverse")) {
      if (stage > 0 || !table.reverseButton()->isVisible()) return false;
      click(table.reverseButton(), Qt::LeftButton);
      return true;
    }
    if (op == QStringLiteral("top/bottom")) {
      if (stage > 0 || !table.topBottomButton(1)->isVisible()) return false;
      click(table.topBottomButton(1), Qt::LeftButton);
      return true;
    }
    if (op == QStringLiteral("two piles")) {
      if (stage == 0) {
        clickCard(card(deckCount / 2));
        return true;
      }
      if (stage == 1 && table.topBottomButton(2)->isVisible()) {
        click(table.topBottomButton(2), Qt::LeftButton);
        return true;
      }
      return false;
    }
    if (op == QStringLiteral("three piles")) {
      if (stage == 0 || stage == 1) {
        clickCard(card(stage == 0 ? deckCount / 3 : 2 * deckCount / 3));
        return true;
      }
      if (stage == 2 && table.topBottomButton(1)->isVisible()) {
        click(table.topBottomButton(1), Qt::LeftButton);
        return true;
      }
      return false;
    }
    if (op == QStringLiteral("draw chosen cards")) {
      if (stage > 0) return false;
      const int step = std::clamp(deckCount / std::max(1, positions), 1, 2);
      for (int i = 0; i < positions; ++i) {
        clickCard(1 + step * i);
        check(QStringLiteral("after choosing card %1").arg(1 + step * i));
      }
      return true;
    }
    if (op == QStringLiteral("draw at random")) {
      if (stage > 0 || !table.selectButton()->isVisible()) return false;
      click(table.selectButton(), Qt::LeftButton);
      return true;
    }
    if (op == QStringLiteral("opening")) {
      if (stage > 0) return false;
      // Each card turned face up and pointed at, so its meaning shows; then the special cards.
      for (int i = 1; i <= positions; ++i) {
        PictureBox* box = table.cardBox(i);
        if (!box->isVisible()) continue;
        click(box, Qt::LeftButton);
        moveMouseTo(box->sceneBoundingRect().center());
        check(QStringLiteral("card %1 opened and pointed at").arg(i));
      }
      for (int slot = kMeaningCardSlot; slot <= kKeyCardSlot; ++slot) {
        PictureBox* box = table.specialBox(slot);
        if (!box->isVisible()) continue;
        click(box, Qt::LeftButton);
        moveMouseTo(box->sceneBoundingRect().center());
        check(QStringLiteral("special card %1 turned and pointed at").arg(slot));
      }
      return true;
    }
    return false;
  }

  void check(const QString& when) {
    for (const Overlap& overlap : CoveredButtons(table)) {
      covered_.emplace(overlap.what.toStdString(),
                       QStringLiteral("wait %1, %2: %3").arg(waits_).arg(when, overlap.detail).toStdString());
    }
  }

  QString waitName() const {
    const QString op = operation();
    return QStringLiteral("「%1」%2").arg(startCaption(), op.isEmpty() ? QString() : QStringLiteral(" ") + op);
  }

  std::map<std::string, std::string> covered_;  // what lay over which button: when first, and where
  int waits_ = 0;
};

// The readings below cover what the build ships: one spread file for each source.
TEST(ShippedSpreads, EverySpreadSourceIsShipped) {
  const QStringList sources =
      QDir(QStringLiteral(QUILLORY_SPREAD_SOURCES)).entryList({QStringLiteral("*.spread")}, QDir::Files);
  EXPECT_FALSE(sources.isEmpty());
  EXPECT_EQ(ShippedSpreads().size(), static_cast<size_t>(sources.size())) << kShipped.toStdString();
}

TEST_P(ShippedSpreadLayout, NothingCoversAStripOrMenuBarButtonAtAnyStep) {
  const int n = GetParam();
  ASSERT_LE(n, 50) << "the strip shows the first page of fifty";
  // Sizes come from the shipped pictures; without them every card would be an empty box.
  ASSERT_FALSE(table.backImages()[0].isNull());
  ASSERT_FALSE(table.backImages()[4].isNull());
  pickShipped(n);
  ASSERT_EQ(context.state.CurrentSpread, n);
  ASSERT_TRUE(context.state.SpreadLoaded);
  check(QStringLiteral("picked"));
  pressStart();

  // The user answers each wait; a spread that jumps back to its start has been read once when a
  // deck operation asks again after its cards were opened.
  bool opened = false;
  bool readOnce = false;
  QString lastOp;
  int stage = 0;
  for (; waits_ < kMostWaits && runner.runsUnderWay() > 0; ++waits_) {
    // A running shuffle goes on until the user stops it.
    if (!context.state.ShuffleRunning) settleUntilItWaits();
    if (runner.runsUnderWay() == 0) break;
    const QString op = operation();
    if (opened && (isDeckOperation(op) || startCaption() == QStringLiteral("シャッフルスタート"))) {
      readOnce = true;
      break;
    }
    check(waitName());
    opened = opened || op == QStringLiteral("opening");
    stage = op == lastOp ? stage + 1 : 0;
    lastOp = op;
    if (!op.isEmpty() && act(op, stage)) {
      check(waitName() + QStringLiteral(" after the user's clicks"));
      continue;
    }
    pressStart();
    lastOp.clear();
  }
  check(QStringLiteral("after the reading"));

  EXPECT_TRUE(opened) << "the reading never came to its opening step";
  EXPECT_TRUE(readOnce || runner.runsUnderWay() == 0) << "still running after " << waits_ << " waits";
  std::string report;
  for (const auto& entry : covered_) report += "\n  " + entry.second;
  EXPECT_TRUE(covered_.empty()) << context.settings.SpreadNames[n].toStdString() << " (SP" << n << ".DAT)" << report;
}

INSTANTIATE_TEST_SUITE_P(EveryShippedSpread, ShippedSpreadLayout, ::testing::ValuesIn(ShippedSpreads()),
                         [](const ::testing::TestParamInfo<int>& instance) {
                           return "SP" + std::to_string(instance.param);
                         });

}  // namespace
}  // namespace quillory
