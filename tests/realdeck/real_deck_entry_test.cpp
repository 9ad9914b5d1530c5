/*
 * Tests the real-deck entry flow: RealDeckEntryList turns a spread's program into an ordered list
 * of cards to ask for, and CardPicker is the widget that offers, filters and emits those cards.
 * The list tests build spreads in memory with Spread and Deck and check roles, the shrinking
 * offer, take-back and the finished reading. The CardPicker fixture names all 78 tarot cards and
 * offers them, and the picker tests drive the filter field with typed characters and key clicks.
 * The last test chooses an open-format deck in the shared AppContext and waits for the picker's
 * thumbnails to arrive.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <vector>

#include "datafiles/card_kind.h"
#include "datafiles/spread_file.h"
#include "decks/open_deck.h"
#include "realdeck/card_picker.h"
#include "realdeck/real_deck_entry.h"
#include "session/app_context.h"
#include "support/keyboard.h"
#include "support/open_deck_fixture.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

// Builds a SpreadDef whose step count follows from the program's length at two characters per
// step, with every position labelled in order from 1.
SpreadDef Spread(const QString& program, int positions, const QString& deckList, int kind = 0) {
  SpreadDef spread;
  spread.Program = program;
  // "18102304" has 8 characters, so StepCount is 4.
  spread.StepCount = static_cast<qint16>(program.size() / 2);
  spread.PositionCount = static_cast<qint16>(positions);
  spread.DeckList = deckList;
  spread.Kind = static_cast<qint16>(kind);
  // Positions is indexed from 1, so a spread of 2 positions fills Positions[1] and Positions[2].
  for (int i = 1; i <= positions; ++i) spread.Positions[size_t(i)].LabelText = QStringLiteral("場所%1").arg(i);
  return spread;
}

// Concatenates zero-padded two-digit card numbers, the form DeckList takes: Deck(1, 3) gives
// "010203" and Deck(9, 10) gives "0910".
QString Deck(int first, int last) {
  QString list;
  for (int card = first; card <= last; ++card) list += QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
  return list;
}

TEST(RealDeckEntryList, AsksForTheSignificatorFirstAndTheKeyCardLastOnlyWhereTheProgramHasThem) {
  struct Case {
    QString program;
    std::vector<EntryRole> roles;
  };
  // The cases expect a step "18" at the start to add a significator entry and a step "33" to add a
  // key-card entry after the positions.
  const Case cases[] = {
      {QStringLiteral("102304"), {EntryRole::Position, EntryRole::Position}},
      {QStringLiteral("18102304"), {EntryRole::Significator, EntryRole::Position, EntryRole::Position}},
      {QStringLiteral("1023043328"), {EntryRole::Position, EntryRole::Position, EntryRole::KeyCard}},
      // "33" split across two steps ("03" "30") is no key card.
      {QStringLiteral("0330"), {EntryRole::Position, EntryRole::Position}},
  };
  for (const Case& c : cases) {
    // Each case has two positions and the full 78-card list, so only the program changes the
    // roles.
    const RealDeckEntryList list(Spread(c.program, 2, Deck(1, 78)));
    std::vector<EntryRole> roles;
    for (const RealDeckEntry& entry : list.entries()) roles.push_back(entry.role);
    EXPECT_EQ(roles, c.roles) << c.program.toStdString();
  }
}

TEST(RealDeckEntryList, ACardTakenLeavesTheOfferAndTheLastOneComesBack) {
  // One significator step and two positions, so three entries are asked for, from a 22-card offer.
  RealDeckEntryList list(Spread(QStringLiteral("18102304"), 2, Deck(1, 22)));
  ASSERT_EQ(list.offered().size(), 22u) << "only the spread's deck: the major arcana";
  EXPECT_FALSE(list.take({40, 0})) << "a card outside the spread's deck";
  // The first entry filled is the significator, so card 5 goes there and leaves the offer.
  EXPECT_TRUE(list.take({5, 0}));
  EXPECT_FALSE(list.take({5, 1})) << "a card already taken";
  EXPECT_TRUE(list.take({9, 1}));
  EXPECT_EQ(list.offered().size(), 20u);
  // Card 9 was taken last, so it goes back to the offer, which grows from 20 to 21, and its place
  // is asked for again.
  EXPECT_TRUE(list.takeBack());
  EXPECT_EQ(list.offered().size(), 21u);
  EXPECT_TRUE(list.take({9, 1}));
  EXPECT_TRUE(list.take({22, 0}));
  EXPECT_TRUE(list.complete());
  EXPECT_FALSE(list.take({1, 0})) << "every place has its card";

  // The argument to reading() comes back as faceUp.
  const RealDeckReading reading = list.reading(true);
  EXPECT_TRUE(reading.active);
  EXPECT_TRUE(reading.faceUp);
  ASSERT_TRUE(reading.significator.has_value());
  EXPECT_EQ(reading.significator->card, 5);
  // The significator is kept apart from the positions, and each position keeps the orientation it
  // was taken with.
  EXPECT_EQ(reading.positions, (std::vector<EnteredCard>{{9, 1}, {22, 0}}));
  EXPECT_FALSE(reading.keyCard.has_value());
  // Three cards are held (5, 9 and 22), so three take-backs empty the list and a fourth fails.
  list.takeBack();
  list.takeBack();
  list.takeBack();
  EXPECT_FALSE(list.takeBack()) << "nothing left to give back";
}

TEST(RealDeckEntryList, RunesThatReadTheSameEitherWayAreTakenUpright) {
  // Kind 1 with a 25-card list and three positions, with no significator or key-card step.
  RealDeckEntryList list(Spread(QStringLiteral("102304"), 3, Deck(1, 25), 1));
  ASSERT_EQ(list.offered().size(), 25u);
  EXPECT_TRUE(list.take({11, 1}));  // イサ
  EXPECT_TRUE(list.take({1, 1}));   // フェフ
  EXPECT_TRUE(list.take({25, 1}));  // the blank rune
  // All three were taken reversed, but 11 and 25 come out at orientation 0, while 1 keeps its
  // reversal.
  EXPECT_EQ(list.reading(false).positions, (std::vector<EnteredCard>{{11, 0}, {1, 1}, {25, 0}}));
}

TEST(RealDeckEntryList, ADeckListNamingNoCardOffersTheWholeKind) {
  // "xx" is not a number and 99 is past the 78 tarot cards, so no entry survives and the whole
  // kind is offered. An empty list for kind 1 gives all 25 runes.
  EXPECT_EQ(RealDeckEntryList(Spread(QStringLiteral("23"), 1, QStringLiteral("xx99"))).offered().size(), 78u);
  EXPECT_EQ(RealDeckEntryList(Spread(QStringLiteral("23"), 1, QString(), 1)).offered().size(), 25u);
}

class CardPickerTest : public ::testing::Test {
 protected:
  // Majors get placeholder names except 12. The 56 minors are built as suit + "の" + rank.
  CardPickerTest() {
    const QString suits[] = {QStringLiteral("剣"), QStringLiteral("棒"), QStringLiteral("聖杯"),
                             QStringLiteral("金貨")};
    for (int card = 1; card <= 22; ++card) context.cards.Tarot[size_t(card)].Name = QStringLiteral("大%1").arg(card);
    context.cards.Tarot[12].Name = QStringLiteral("吊された男");
    // Named as the shipped texts name them, the numbers in full width.
    const QString ranks[] = {QStringLiteral("エース"),   QStringLiteral("２"),     QStringLiteral("３"),
                             QStringLiteral("４"),       QStringLiteral("５"),     QStringLiteral("６"),
                             QStringLiteral("７"),       QStringLiteral("８"),     QStringLiteral("９"),
                             QStringLiteral("１０"),     QStringLiteral("ページ"), QStringLiteral("ナイト"),
                             QStringLiteral("クィーン"), QStringLiteral("キング")};
    for (int card = 23; card <= 78; ++card) {
      // Fourteen cards to a suit from card 23: card 25 gives suit 0 and rank 2, "剣の３", and card 60
      // gives suit 2 and rank 9, "聖杯の１０".
      context.cards.Tarot[size_t(card)].Name = suits[(card - 23) / 14] + QStringLiteral("の") + ranks[(card - 23) % 14];
    }
    for (int card = 1; card <= 78; ++card) all.push_back(card);
    picker.resize(700, 500);
    // Kind 0 with all 78 cards, in order, so the grid starts on card 1.
    picker.offer(0, all);
  }

  // Sends each character as its own key event to the filter field, so the filter reacts to typing
  // character by character.
  void type(const QString& text) {
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, picker.filterEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  testing::TempAppDir dir;
  testing::ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  CardPicker picker{context};
  std::vector<int> all;
};

TEST_F(CardPickerTest, TypingFiltersByPartOfANameOrByNumberInEitherWidth) {
  struct Case {
    QString typed;
    std::vector<int> shown;
  };
  // A bare number is matched whole: "1" shows card 1 alone, not 10 or the minors' tens. Name text
  // matches in part and across widths, as "聖杯の1" finds "聖杯の１０".
  const Case cases[] = {
      {QStringLiteral("吊"), {12}},
      {QStringLiteral("１２"), {12}},
      {QStringLiteral("12"), {12}},
      {QStringLiteral("剣の3"), {25}},
      {QStringLiteral("聖杯の1"), {60}},
      {QStringLiteral("ナイト"), {34, 48, 62, 76}},
      {QStringLiteral("存在しない"), {}},
      // The numbers and numerals printed on the cards: the Fool 0, the World XXI, the minors' ranks.
      {QStringLiteral("0"), {21}},
      {QStringLiteral("21"), {22}},
      {QStringLiteral("1"), {1}},
      {QStringLiteral("xvii"), {17}},
      {QStringLiteral("ＸＶＩＩ"), {17}},
      {QStringLiteral("10"), {10, 32, 46, 60, 74}},
      {QStringLiteral("a"), {23, 37, 51, 65}},
      {QStringLiteral("King"), {36, 50, 64, 78}},
      {QStringLiteral("聖杯5"), {55}},
  };
  for (const Case& c : cases) {
    // Cleared between cases so each typed text filters the full offer.
    picker.filterEdit()->clear();
    type(c.typed);
    EXPECT_EQ(picker.shownCards(), c.shown) << c.typed.toStdString();
  }
  picker.filterEdit()->clear();
  // With the field empty again, every offered card is shown, in the order offered.
  EXPECT_EQ(picker.shownCards(), all);
}

TEST_F(CardPickerTest, TheKeyboardChoosesTakesTurnsAndGivesBack) {
  // The key clicks below need the picker ready for keyboard input, so the test stops if that
  // fails.
  ASSERT_TRUE(testing::ActivateForKeys(&picker));
  picker.filterEdit()->setFocus();
  QSignalSpy taken(&picker, &CardPicker::taken);
  QSignalSpy back(&picker, &CardPicker::takeBackWanted);
  QSignalSpy cancel(&picker, &CardPicker::cancelWanted);
  QLineEdit* filter = picker.filterEdit();

  // The current card starts at 1. Right moves it to 2 and Return takes it upright.
  QTest::keyClick(filter, Qt::Key_Right);
  QTest::keyClick(filter, Qt::Key_Return);
  ASSERT_EQ(taken.count(), 1);
  EXPECT_EQ(taken.at(0).at(0).value<EnteredCard>(), (EnteredCard{2, 0})) << "the arrow moved from card 1 to 2";

  type(QStringLiteral("40"));
  // Shift+Return takes the single card left after typing "40" reversed, and the filter is then
  // emptied.
  QTest::keyClick(filter, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(taken.at(1).at(0).value<EnteredCard>(), (EnteredCard{40, 1}));
  EXPECT_TRUE(filter->text().isEmpty()) << "the filter starts afresh for the next card";

  // Ctrl+T turns on the reversed button, so a plain Return takes card 7 reversed, after which the
  // picker goes back to upright.
  QTest::keyClick(filter, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(picker.reversedButton()->isChecked());
  type(QStringLiteral("7"));
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_EQ(taken.at(2).at(0).value<EnteredCard>(), (EnteredCard{7, 1}));
  EXPECT_TRUE(picker.uprightButton()->isChecked()) << "the next card starts upright";

  // With "4" in the field, the first Backspace only deletes it. The second, on an empty field,
  // asks for a take-back.
  type(QStringLiteral("4"));
  QTest::keyClick(filter, Qt::Key_Backspace);
  EXPECT_EQ(back.count(), 0) << "Backspace first mends the filter";
  QTest::keyClick(filter, Qt::Key_Backspace);
  EXPECT_EQ(back.count(), 1);
  QTest::keyClick(filter, Qt::Key_Escape);
  EXPECT_EQ(cancel.count(), 1);
}

TEST_F(CardPickerTest, ARuneThatCannotLieReversedIsOfferedUprightOnly) {
  // Rune names are set so the kind-1 offer has text to show.
  for (int card = 1; card <= 25; ++card) context.cards.Rune[size_t(card)].Name = QStringLiteral("ルーン%1").arg(card);
  // Rows follow the offer order: row 0 is card 1 and row 1 is card 11.
  picker.offer(1, {1, 11});
  QSignalSpy taken(&picker, &CardPicker::taken);
  picker.grid()->setCurrentRow(1);
  EXPECT_FALSE(picker.reversedButton()->isEnabled());
  // A reversed take is asked for, yet card 11 is emitted upright, and the button stays disabled
  // while it is current.
  EXPECT_TRUE(picker.takeChosen(true));
  EXPECT_EQ(taken.at(0).at(0).value<EnteredCard>(), (EnteredCard{11, 0}));
  picker.grid()->setCurrentRow(0);
  EXPECT_TRUE(picker.reversedButton()->isEnabled());
}

// With an open-format deck chosen, the offer opens at once and each face arrives as it is decoded,
// from the deck, with what its picture shows for a screen reader.
TEST_F(CardPickerTest, AChosenDecksFacesArriveBesideTheOfferWithTheirPictureDescriptions) {
  QTemporaryDir decks;
  // Writes the fixture deck into a temporary folder and reads it back. The error text is shown if
  // the read fails.
  OpenDeckRead read = ReadOpenDeck(test::WriteOpenDeckFixture(decks.filePath(QStringLiteral("deck"))));
  ASSERT_TRUE(read.deck.has_value()) << read.error.toStdString();
  const QString altText = read.deck->cardAltText(5, {QStringLiteral("ja")});
  ASSERT_FALSE(altText.isEmpty());
  // The deck is moved into the context's deck choice, so read.deck is not used after this.
  context.decks.choose(std::move(read.deck));
  // A new picker is built after the deck is chosen, and it is the one checked.
  CardPicker fresh(context);
  fresh.offer(0, all);
  ASSERT_EQ(fresh.grid()->count(), 78);
  // Every cell is laid out for its picture from the start; the faces come in beside.
  for (int row = 0; row < fresh.grid()->count(); ++row) {
    EXPECT_FALSE(fresh.grid()->item(row)->icon().isNull()) << row;
  }
  // Thumbnails are decoded apart from the offer, so the test waits up to 20 seconds for none to be
  // pending.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.thumbnailsPending() == 0; }, 20000));
  QListWidgetItem* fifth = nullptr;
  for (int row = 0; row < fresh.grid()->count(); ++row) {
    // Rows are found through the card number kept in Qt::UserRole, not by row position.
    if (fresh.grid()->item(row)->data(Qt::UserRole).toInt() == 5) fifth = fresh.grid()->item(row);
  }
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->data(Qt::AccessibleDescriptionRole).toString(), altText);
  // Samples the face at half its width and a quarter of its height, and takes a hue within 12 of
  // the fixture's colour for card 5 as proof that the decoded picture was used.
  const QImage face = fifth->icon().pixmap(QSize(64, 106)).toImage();
  EXPECT_LT(std::abs(face.pixelColor(face.width() / 2, face.height() / 4).hue() - test::FixtureCardColour(5).hue()),
            12);
}

}  // namespace
}  // namespace quillory
