/*
 * Tests for the step that opens the cards of a reading: opening by click with an excluded
 * position, closing and opening again, peeking at the other side, opening everything, the key card
 * box, and two opening steps with a meaning card. The fixture gives every tarot card numbered
 * texts and writes face images for cards 7, 14, 21 and 78, each side in its own folder and colour.
 * shown() can therefore tell from one pixel which card and side a box shows. The
 * resultPictureWanted connection counts exports and copies SlotOpened at that moment. startReading
 * presses through the draw without a click, so positions 1 to 3 hold cards 7, 14 and 21.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "display/image_sets.h"
#include "session/deck_state.h"
#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

// A reading of three positions over the tarot deck in its own order: the draw without a click
// takes cards 7, 14 and 21; every card has a face of its own colour in each orientation.
class OpeningScenario : public ScenarioFixture {
 protected:
  OpeningScenario() {
    // Fills ImageSetFolders, from which writeFace takes folder 0 for P faces and folder 1 for N
    // faces.
    SetImageSetFolders(context.state, 0);
    for (int card = 1; card <= 78; ++card) {
      CardMeaning& texts = context.cards.Tarot[card];
      texts.Name = QStringLiteral("カード%1").arg(card);
      texts.Upright = QStringLiteral("正%1").arg(card);
      texts.Reversed = QStringLiteral("逆%1").arg(card);
      texts.Common = QStringLiteral("共%1").arg(card);
    }
    for (int card : {7, 14, 21, 78}) {
      writeFace('P', card);
      writeFace('N', card);
    }
    QObject::connect(&context.events, &ReadingEvents::resultPictureWanted, [this] {
      ++exports;
      openedAtExport = context.deck.SlotOpened;
    });
  }
  // Red is card × 3, green 200 for P and 100 for N, blue 50. Card 7's P face is (21, 200, 50);
  // card 78 gives red 234, still in range.
  static QColor FaceColour(char letter, int card) { return QColor(card * 3, letter == 'P' ? 200 : 100, 50); }
  void writeFace(char letter, int card) {
    QImage face(40, 60, QImage::Format_RGB32);
    face.fill(FaceColour(letter, card));
    const QString folder = context.state.ImageSetFolders[letter == 'P' ? 0 : 1];
    QDir().mkpath(dir.path(QStringLiteral("PICT/") + folder));
    // The file is PICT/<folder>/CARD_<letter><two-digit card>.BMP, for example CARD_P07.BMP.
    ASSERT_TRUE(face.save(dir.path(QStringLiteral("PICT/%1/CARD_%2%3.BMP")
                                       .arg(folder)
                                       .arg(QLatin1Char(letter))
                                       .arg(card, 2, 10, QLatin1Char('0')))));
  }
  QColor shown(int k) const { return table.cardBox(k)->picture().toImage().pixelColor(0, 0); }
  // The draw by seven, the layout with names, the panel, then the step given and a pause.
  void startReading(const QString& openingCode, SpreadDef spread = ScenarioSpread(QString())) {
    spread.Program = QStringLiteral("230431") + openingCode + QStringLiteral("37");
    // Each step is two characters, so 230431 + 28 + 37 makes 5 steps.
    spread.StepCount = static_cast<qint16>(spread.Program.size() / 2);
    writeSpread(1, spread);
    pickSpread(1);
    pressStart();
    ASSERT_TRUE(runWaitsForUser());
    pressStart();  // no card clicked: the walk by seven
    // Lets the layout steps finish until the run waits in the step under test.
    settleUntilItWaits();
    ASSERT_TRUE(runWaitsForUser());
  }

  int exports = 0;
  // Same type as SlotOpened, so the assignment in the handler copies it whole.
  std::array<qint16, 79> openedAtExport{};
};

TEST_F(OpeningScenario, ExcludedPositionsNeverOpenNorShowANameNorCount) {
  context.settings.ExportResultHtml = 1;
  SpreadDef spread = ScenarioSpread(QString());
  spread.Positions[2].Excluded = 1;
  startReading(QStringLiteral("28"), spread);
  EXPECT_EQ(startCaption(), QStringLiteral("次へ"));
  EXPECT_TRUE(context.state.ManualOpening);
  EXPECT_TRUE(table.meaningPanel()->isVisible());

  clickCard(1);
  EXPECT_EQ(shown(1), FaceColour('P', 7));
  EXPECT_TRUE(table.nameLabel(1)->isVisible());
  EXPECT_EQ(table.nameLabel(1)->caption(), QStringLiteral("カード7"));
  EXPECT_EQ(table.panelLabel(3)->caption(), QStringLiteral("正7"));
  EXPECT_EQ(table.panelLabel(2)->caption(), QStringLiteral("正位置"));
  // A click on the excluded position opens nothing.
  clickCard(2);
  EXPECT_EQ(context.deck.SlotOpened[2], 0);
  EXPECT_FALSE(table.nameLabel(2)->isVisible());
  EXPECT_EQ(shown(2), QColor(Qt::red)) << "still face down";
  EXPECT_EQ(exports, 0);
  clickCard(3);
  EXPECT_EQ(context.deck.OpenedCount, 2);
  // With position 2 excluded, opening position 3 makes 2 opened of the 2 that can open, so the
  // page is saved.
  EXPECT_EQ(exports, 1) << "the last card that can be opened saves the page";

  pressStart();
  EXPECT_EQ(exports, 2) << "the step's end compares with every position, the excluded one too";
  EXPECT_EQ(context.deck.SlotOpened[2], 0);
  EXPECT_EQ(shown(2), QColor(Qt::red));
  EXPECT_FALSE(table.meaningPanel()->isVisible()) << "the end of the opening step hides the panel";
  EXPECT_FALSE(context.state.ManualOpening);
}

TEST_F(OpeningScenario, ACardClosedAndOpenedAgainCountsTwice) {
  context.settings.ExportResultHtml = 1;
  startReading(QStringLiteral("28"));
  clickCard(1);
  // A right click on an open card turns it face down.
  click(table.cardBox(1), Qt::RightButton);
  EXPECT_EQ(context.deck.SlotOpened[1], 0);
  EXPECT_EQ(shown(1), QColor(Qt::red)) << "face down again";
  EXPECT_EQ(runner.runsUnderWay(), 1) << "the right button closed the card and did not proceed";
  clickCard(1);
  clickCard(2);
  // Opens are counted, not cards: card 1, card 1 again, then card 2 make 3. That equals the
  // position count and saves the page while position 3 is still closed.
  EXPECT_EQ(context.deck.OpenedCount, 3);
  EXPECT_EQ(exports, 1);
  EXPECT_EQ(openedAtExport[3], 0) << "the page was saved before the last card was open";
}

TEST_F(OpeningScenario, APeekShowsTheOtherSideUntilTheMouseComesBack) {
  startReading(QStringLiteral("28"));
  clickCard(1);
  // A double click on an open card shows its N side and reversed text.
  send(QEvent::GraphicsSceneMouseDoubleClick, table.cardBox(1)->sceneBoundingRect().center());
  EXPECT_EQ(shown(1), FaceColour('N', 7));
  EXPECT_EQ(table.panelLabel(2)->caption(), QStringLiteral("逆位置"));
  EXPECT_EQ(table.panelLabel(3)->caption(), QStringLiteral("逆7"));
  EXPECT_EQ(context.deck.SlotOrientation[1], 0) << "the card itself lies as it did";
  // Moving over the box again shows the stored side.
  hoverCard(1);
  EXPECT_EQ(shown(1), FaceColour('P', 7));
  EXPECT_EQ(table.panelLabel(2)->caption(), QStringLiteral("正位置"));
}

TEST_F(OpeningScenario, OpeningAllCardsTurnsEveryCardAndTheSpecialSlots) {
  startReading(QStringLiteral("27"));
  EXPECT_EQ(shown(1), FaceColour('P', 7));
  EXPECT_EQ(shown(3), FaceColour('P', 21));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(context.deck.SlotOpened[i], 1) << i;
  EXPECT_EQ(context.spread.SpecialBoxFlags[4], 1);
  EXPECT_EQ(context.spread.SpecialBoxFlags[6], 1);
  // The end of the step turns the cards face down again.
  pressStart();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(context.deck.SlotOpened[i], 0) << i;
}

TEST_F(OpeningScenario, TheKeyCardBoxTurnsOverAndPeeksLikeACard) {
  startReading(QStringLiteral("3327"));
  // Cards 7, 14 and 21 were drawn from the deck in its own order: the last card left is 78.
  EXPECT_EQ(context.deck.SlotCard[81], 78);
  PictureBox* key = table.specialBox(81);
  ASSERT_TRUE(key->isVisible());
  const auto shownOnKey = [key] { return key->picture().toImage().pixelColor(0, 0); };
  EXPECT_EQ(shownOnKey(), FaceColour('P', 78)) << "opening all turned it face up";
  // Turns the key box face down and clears flag 6.
  click(key, Qt::RightButton);
  EXPECT_EQ(shownOnKey(), QColor(Qt::red));
  EXPECT_EQ(context.spread.SpecialBoxFlags[6], 0);
  EXPECT_EQ(runner.runsUnderWay(), 1) << "the right button on the box does not proceed";
  // A left click turns it up again and fills the panel with card 78's name.
  click(key, Qt::LeftButton);
  EXPECT_EQ(shownOnKey(), FaceColour('P', 78));
  EXPECT_EQ(context.spread.SpecialBoxFlags[6], 1);
  EXPECT_EQ(table.panelLabel(1)->caption(), QStringLiteral("カード78"));
  send(QEvent::GraphicsSceneMouseDoubleClick, key->sceneBoundingRect().center());
  EXPECT_EQ(shownOnKey(), FaceColour('N', 78));
  EXPECT_EQ(table.panelLabel(3)->caption(), QStringLiteral("逆78"));
  send(QEvent::GraphicsSceneMouseMove, key->sceneBoundingRect().center(), Qt::NoButton);
  EXPECT_EQ(shownOnKey(), FaceColour('P', 78)) << "the pointer over the box shows the stored side again";
  EXPECT_EQ(context.deck.SlotOrientation[81], 0);
}

TEST_F(OpeningScenario, TwoOpeningStepsWithTheMeaningCardPutTheFirstOneBackAtTheEnd) {
  SpreadDef spread = ScenarioSpread(QString());
  spread.MeaningCardPosition = 1;
  spread.Program = QStringLiteral("322304272304273701");
  // 18 characters at two per step make 9 steps.
  spread.StepCount = 9;
  writeSpread(1, spread);
  pickSpread(1);
  pressStart();
  pressStart();  // the first draw walks by seven: card 7 lies on position 1
  settleUntilItWaits();
  pressStart();  // the first opening step ends: card 7 becomes the meaning card
  // Card 7 leaves the deck as the meaning card: 78 − 1 = 77.
  EXPECT_EQ(context.deck.SlotCard[79], 7);
  EXPECT_EQ(context.spread.DeckCount, 77);
  EXPECT_FALSE(context.spread.DeckList.contains(QStringLiteral("0708")));
  // The clicked box sets the second walk's start, so position 1 gets card 1.
  clickCard(1);  // the second draw starts at card 1
  settleUntilItWaits();
  EXPECT_EQ(context.deck.SlotCard[1], 1);
  pressStart();  // the second opening step ends
  settleUntilItWaits();
  EXPECT_EQ(context.deck.SlotCard[79], 1);
  // At the second step's end card 1 becomes the meaning card and card 7 goes back to the end of
  // the list, keeping the count at 77.
  EXPECT_TRUE(context.spread.DeckList.endsWith(QStringLiteral("07"))) << context.spread.DeckList.toStdString();
  EXPECT_FALSE(context.spread.DeckList.startsWith(QStringLiteral("01")));
  EXPECT_EQ(context.spread.DeckCount, 77) << "one card out, one back";
  EXPECT_EQ(context.spread.Positions[79].LabelText, QStringLiteral("意味札"));
}

}  // namespace
}  // namespace quillory
