/*
 * Tests the text converter and the meaning display: ConvertText's modes, how ShowCardMeaning and
 * ShowSlotMeaning spread one slot's texts over the panel and the two bars for each display mode,
 * the panel's label layout, and DetermineKeyCard's choice of key card from the deck order. Each
 * test reads and writes the shared context owned by TableFixture.
 */
#include <gtest/gtest.h>

#include "results/convert_text.h"
#include "results/meaning_panel.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

using testing::TableFixture;

TEST(ConvertText, EachModeConvertsItsCharactersOnly) {
  const QString text = QStringLiteral("a<b>\"&\r\nc");
  // Mode 1 escapes HTML characters as upper-case entities and puts <BR> before the line break.
  // Mode 2 turns the CR into a space, mode 3 drops the LF, and mode 4 changes nothing.
  EXPECT_EQ(ConvertText(text, 1), QStringLiteral("a&LT;b&GT;&QUOT;&AMP;<BR>\r\nc"));
  EXPECT_EQ(ConvertText(text, 2), QStringLiteral("a<b>\"& \nc"));
  EXPECT_EQ(ConvertText(text, 3), QStringLiteral("a<b>\"&\rc"));
  EXPECT_EQ(ConvertText(text, 4), text);
}

// Slot 1 holds card 9, drawn upright, on the position "現在".
class MeaningPanelTest : public TableFixture {
 protected:
  MeaningPanelTest() {
    CardMeaning& texts = context.cards.Tarot[9];
    texts.Name = QStringLiteral("隠者");
    texts.Upright = QStringLiteral("内省\r\n沈黙");
    texts.Reversed = QStringLiteral("孤立");
    texts.Common = QStringLiteral("探求");
    context.deck.SlotCard[1] = 9;
    context.spread.Positions[1].LabelText = QStringLiteral("現在");
    // A fixed 200 by 300 panel makes the layout sizes checked below exact.
    table.meaningPanel()->setFixedSize(QSize(200, 300));
  }
  // Sets the display mode, the position's reading mode and the card's orientation, then runs the
  // card display followed by the slot display for slot 1.
  void show(int mode, int readingMode, int orientation) {
    context.spread.MeaningDisplayMode = static_cast<qint16>(mode);
    context.spread.Positions[1].ReadingMode = static_cast<qint16>(readingMode);
    context.deck.SlotOrientation[1] = static_cast<qint16>(orientation);
    ShowCardMeaning(context, table);
    ShowSlotMeaning(context, table, 1);
  }
};

TEST_F(MeaningPanelTest, EachModeShowsItsTextWhereItSays) {
  struct Case {
    int mode;
    int readingMode;
    int orientation;
    const char16_t* marker;   // panel label 2 (modes 0 and 4)
    const char16_t* meaning;  // panel label 3
    const char16_t* upperTitle;
    const char16_t* upperText;
    const char16_t* lowerTitle;
    const char16_t* lowerText;
    bool panel;
    bool upper;
    bool lower;
    int common;
  };
  // Reading mode 2 shows the reversed text even when the card lies upright (orientation 0). The
  // bars join label, name and meaning with " : ", and the line break in 内省\r\n沈黙 becomes a space
  // there but is kept in the panel.
  const Case cases[] = {
      {0, 2, 0, u"逆位置", u"孤立", u"正位置", u"", u"逆位置", u"", true, false, false, 0},
      {0, 0, 0, u"正位置", u"内省\r\n沈黙", u"正位置", u"", u"逆位置", u"", true, false, false, 0},
      {1, 0, 1, u"", u"", u"正位置", u"現在 : 隠者 : 内省 沈黙", u"逆位置", u"現在 : 隠者 : 孤立", false, true, true,
       0},
      {2, 0, 1, u"", u"", u"逆位置", u"現在 : 隠者 : 孤立", u"逆位置", u"", false, true, false, 0},
      {3, 2, 0, u"", u"", u"正位置", u"", u"逆位置", u"現在 : 隠者 : 孤立", false, false, true, 0},
      {4, 2, 1, u"", u"探求", u"正位置", u"", u"逆位置", u"", true, false, false, 1},
      {5, 0, 0, u"", u"", u"意味", u"現在 : 隠者 : 探求", u"逆位置", u"", false, true, false, 1},
      {6, 0, 0, u"", u"", u"正位置", u"", u"意味", u"現在 : 隠者 : 探求", false, false, true, 1},
  };
  for (const Case& c : cases) {
    // Everything is hidden first, so the visibility checks show what this one call turned on.
    table.meaningPanel()->hide();
    table.upperBar()->hide();
    table.lowerBar()->hide();
    context.state.CommonMeaning = !c.common;  // so the panel must write it
    show(c.mode, c.readingMode, c.orientation);
    const QString what = QStringLiteral("mode %1").arg(c.mode);
    EXPECT_EQ(table.panelLabel(2)->caption(), QString::fromUtf16(c.marker)) << what.toStdString();
    EXPECT_EQ(table.panelLabel(3)->caption(), QString::fromUtf16(c.meaning)) << what.toStdString();
    EXPECT_EQ(table.barCaption(0)->caption(), QString::fromUtf16(c.upperTitle)) << what.toStdString();
    EXPECT_EQ(table.upperBarText()->caption(), QString::fromUtf16(c.upperText)) << what.toStdString();
    EXPECT_EQ(table.barCaption(1)->caption(), QString::fromUtf16(c.lowerTitle)) << what.toStdString();
    EXPECT_EQ(table.lowerBarText()->caption(), QString::fromUtf16(c.lowerText)) << what.toStdString();
    EXPECT_EQ(table.meaningPanel()->isVisible(), c.panel) << what.toStdString();
    EXPECT_EQ(table.upperBar()->isVisible(), c.upper) << what.toStdString();
    EXPECT_EQ(table.lowerBar()->isVisible(), c.lower) << what.toStdString();
    EXPECT_EQ(context.state.CommonMeaning, c.common) << what.toStdString();
  }
}

TEST_F(MeaningPanelTest, ThePanelStacksItsLabelsAndTheMeaningFillsTheRest) {
  show(0, 0, 0);
  // Label 0 starts 20 down, and each label sits directly below the one before.
  EXPECT_EQ(table.panelLabel(0)->top(), 20);
  EXPECT_EQ(table.panelLabel(1)->top(), 20 + table.panelLabel(0)->height());
  EXPECT_EQ(table.panelLabel(3)->top(), table.panelLabel(2)->top() + table.panelLabel(2)->height());
  // The meaning label takes what is left down to the panel's 300-pixel bottom, and 16 pixels on
  // each side leave 168 of 200 for its width.
  EXPECT_EQ(table.panelLabel(3)->top() + table.panelLabel(3)->height(), 300);
  EXPECT_EQ(table.panelLabel(3)->width(), 200 - 2 * 16) << "the meaning keeps clear of the frame";
  EXPECT_EQ(table.panelLabel(0)->width(), 200);
  EXPECT_EQ(table.panelLabel(0)->caption(), QStringLiteral("現在"));
  EXPECT_EQ(table.panelLabel(1)->caption(), QStringLiteral("隠者"));
}

TEST_F(MeaningPanelTest, AReadingValueOutsideTheTableLeavesThePanelAsItWas) {
  show(0, 0, 0);
  // Orientation 3 is outside the table, so nothing is written and label 1 still names card 9, not
  // card 10.
  context.deck.SlotOrientation[1] = 3;
  context.deck.SlotCard[1] = 10;
  ShowSlotMeaning(context, table, 1);
  EXPECT_EQ(table.panelLabel(1)->caption(), QStringLiteral("隠者"));
}

TEST_F(MeaningPanelTest, TheKeyCardIsTheLastCardInDeckOrderThatWasNotDrawn) {
  // Deck positions 1 to 5 hold 5, 12, 33, 7, 40. Cards 12 and 40 are drawn, so going back from the
  // end, position 5 is skipped and position 4 (card 7) is the key card.
  const qint16 order[] = {5, 12, 33, 7, 40};
  for (int k = 1; k <= 5; ++k) context.deck.DeckOrder[k] = order[k - 1];
  context.deck.DeckOrientation[4] = 1;
  context.spread.DeckCount = 5;
  context.spread.PositionCount = 2;
  context.deck.SlotCard[1] = 12;
  context.deck.SlotCard[2] = 40;
  DetermineKeyCard(context, table);
  EXPECT_EQ(context.state.KeyDeckPosition, 4);
  EXPECT_EQ(context.deck.SlotCard[81], 7);
  // The key card takes its orientation from its deck position, here DeckOrientation[4], and slot
  // 81 gets the label 鍵札.
  EXPECT_EQ(context.deck.SlotOrientation[81], 1);
  EXPECT_EQ(context.spread.Positions[81].LabelText, QStringLiteral("鍵札"));

  // Every card drawn: nothing is left, the key card's place stays where it was.
  context.spread.PositionCount = 5;
  for (int k = 1; k <= 5; ++k) context.deck.SlotCard[k] = order[k - 1];
  // With all five drawn, changing the card at position 4 to 33 shows that the key card is read
  // again from the position kept from the last call.
  context.deck.DeckOrder[4] = 33;
  DetermineKeyCard(context, table);
  EXPECT_EQ(context.state.KeyDeckPosition, 4);
  EXPECT_EQ(context.deck.SlotCard[81], 33);
}

TEST_F(MeaningPanelTest, AtTheFirstDrawWithNothingLeftTheKeyCardIsCardZero) {
  context.spread.DeckCount = 1;
  context.spread.PositionCount = 1;
  context.deck.DeckOrder[1] = 9;
  context.deck.SlotCard[1] = 9;
  DetermineKeyCard(context, table);
  // KeyDeckPosition starts at 0, so with the only card drawn, slot 81 gets card 0.
  EXPECT_EQ(context.state.KeyDeckPosition, 0);
  EXPECT_EQ(context.deck.SlotCard[81], 0);
}

}  // namespace
}  // namespace quillory
