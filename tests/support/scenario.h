#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>

#include <memory>

#include "deck/table_drag.h"
#include "deck/table_handlers.h"
#include "display/bar_buttons.h"
#include "display/table_scene.h"
#include "engine/menu_bar.h"
#include "engine/spread_strip.h"
#include "engine/step_runner.h"
#include "session/app_context.h"
#include "session/run_control.h"
#include "support/saved_settings.h"
#include "support/scenario_pacing.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_pacing.h"
#include "support/spread_fields.h"
#include "support/table_fixture.h"
#include "support/temp_app_dir.h"

namespace quillory::testing {

// A spread of three upright positions in a row over the whole tarot deck, running the program
// given as two-digit action codes.
inline SpreadDef ScenarioSpread(const QString& program) {
  SpreadDef s;
  s.FileName = QStringLiteral("三枚");
  s.PositionCount = 3;
  s.LabelCount = 3;
  const char16_t* labels[] = {u"過去", u"現在", u"未来"};
  for (int i = 1; i <= 3; ++i) {
    s.Positions[i] = SpreadPosition{150 * i + 100, 300, 0, 0, QString::fromUtf16(labels[i - 1]), 150 * i + 100, 360,
                                    150 * i + 100, 240, 0};
  }
  for (int card = 1; card <= 78; ++card) s.DeckList += QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
  s.DeckCount = 78;
  s.Message = QStringLiteral("心を静めて");
  s.Program = program;
  s.StepCount = static_cast<qint16>(program.size() / 2);
  s.MeaningPanelX = 20;
  s.MeaningPanelY = 40;
  s.MeaningCardBoxX = 700;
  s.MeaningCardBoxY = 120;
  s.SignificatorBoxX = 700;
  s.SignificatorBoxY = 300;
  s.KeyCardBoxX = 700;
  s.KeyCardBoxY = 460;
  return s;
}

// The program's table, strip, menu bar and step runner over a throw-away program folder, driven by
// the mouse as a user would drive it. Every action settles: the running program goes on until it
// waits for the user (or, looping without waiting, pauses).
class ScenarioFixture : public ::testing::Test {
 protected:
  ScenarioFixture() {
    context.settings = SavedSettings();
    auto scenario = std::make_unique<ScenarioPacing>();
    pacing = scenario.get();
    context.usePacing(std::move(scenario));
    auto recording = std::make_unique<RecordingSounds>();
    sounds = recording.get();
    context.useSounds(std::move(recording));
    for (int i = 1; i <= 250; ++i) context.settings.SpreadNames[i] = QStringLiteral("スプレッド%1").arg(i);
    table.setTableSize(QSize(800, 573), QSize(816, 612));
    UseColouredBacks(table);
    table.setScreenWidth(1280);
    strip.load(1280);
    menuBar.load(1280);
    menuBar.commands.start = [this] { runner.startCommand(); };
    table.finishMotion = [this] { return context.motion.finishNow(context.pacing()); };
  }

  ~ScenarioFixture() override {
    // Whatever still runs ends now, while the table and the runner it uses still exist.
    StopAllRuns(context.run, context.pacing());
    pacing->closeDown();
  }

  void writeSpread(int n, const SpreadDef& spread) { WriteSpreadFile(dir, n, spread); }

  // A left click on the strip's button for spread slot 1-5 of the first group, the pointer coming
  // up from the table as a user's does. A strip turned to another group is first turned back with
  // right clicks on its bar.
  void pickSpread(int slot) {
    const QRectF button = table.stripButton(slot)->sceneBoundingRect();
    moveMouseTo(QPointF(button.center().x(), TableScene::kBarHeight - 2));
    for (int turns = 0; turns < 10 && strip.group() != 0; ++turns) {
      clickAt(QPointF(20, button.center().y()), Qt::RightButton);
    }
    click(table.stripButton(slot), Qt::LeftButton);
  }
  // A left click on the menu bar's start button, the pointer coming down from the table.
  void pressStart() {
    const QRectF button = table.menuButton(kStartButtonIndex)->sceneBoundingRect();
    moveMouseTo(QPointF(button.center().x(), table.innerSize().height() - TableScene::kBarHeight + 2));
    click(table.menuButton(kStartButtonIndex), Qt::LeftButton);
  }
  // The right button on the bare table, away from every element.
  void rightClickTable() { clickAt(QPointF(5, 300), Qt::RightButton); }
  void leftClickTable() { clickAt(QPointF(5, 300), Qt::LeftButton); }
  // A click on the middle of a table element.
  void click(const QGraphicsItem* item, Qt::MouseButton button) { clickAt(item->sceneBoundingRect().center(), button); }

  void clickAt(QPointF point, Qt::MouseButton button) {
    send(QEvent::GraphicsSceneMousePress, point, button);
    send(QEvent::GraphicsSceneMouseRelease, point, button);
    pacing->settle();
  }

  // Lets a run that keeps going without waiting go on until it waits for the user or ends.
  void settleUntilItWaits(int mostRounds = 1000) {
    for (int round = 0; round < mostRounds && pacing->paused() > 0; ++round) pacing->settle();
  }

  // The mouse moved to a point of the table, buttons up.
  void moveMouseTo(QPointF point) {
    send(QEvent::GraphicsSceneMouseMove, point, Qt::NoButton);
    pacing->settle();
  }

  // A press of the left button on one element, the mouse moved and released over another.
  void drag(const QGraphicsItem* from, const QGraphicsItem* to) {
    dragBetween(from->sceneBoundingRect().center(), to->sceneBoundingRect().center());
  }
  void dragBetween(QPointF from, QPointF to) {
    send(QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton);
    pacing->settle();
  }

  // A press of the left button on card box k and its release, near its right edge: in the deck
  // row only that strip of a card shows.
  void clickCard(int k) { clickAt(cardStrip(k), Qt::LeftButton); }
  // The mouse resting over card box k.
  void hoverCard(int k) { send(QEvent::GraphicsSceneMouseMove, cardStrip(k), Qt::NoButton); }
  QPointF cardStrip(int k) const {
    const QRectF box = table.cardBox(k)->sceneBoundingRect();
    return QPointF(box.right() - 4, box.center().y());
  }

  QString startCaption() const { return StartCaption(table); }
  bool runWaitsForUser() const { return runner.runsUnderWay() > 0 && pacing->waitingForUser() > 0; }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  ScenarioPacing* pacing = nullptr;
  RecordingSounds* sounds = nullptr;
  TableScene table;
  SpreadStrip strip{context, table};
  MenuBar menuBar{context, table};
  StepRunner runner{context, table};
  DeckTableHandlers deckHandlers{context, table};
  TableDrag tableDrag{context, table};

 protected:
  // One mouse event at a table point (a double click, a move), without settling.
  void send(QEvent::Type type, QPointF point, Qt::MouseButton button = Qt::LeftButton) {
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(point);
    event.setButton(button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(&table, &event);
  }
};

}  // namespace quillory::testing
