/*
 * Tests how the stored colour and font settings reach the table scene. Colours are stored as the
 * decimal text of a 0x00BBGGRR number; the helpers build such text from a QColor and read back the
 * colour a picture box paints. ApplyTableColours is checked to route each setting group to its
 * labels, bars and panel, and to copy the button colour numbers into context.state. It must also
 * keep the previous look when a text is not a usable number, while an empty text counts as zero.
 * ApplyTableFonts is checked to give each element its numbered font entry and to change only the
 * elements of an edited entry. It must keep the family or the size when that part of the entry is
 * empty or zero.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include <functional>

#include "display/colour_settings.h"
#include "display/table_scene.h"
#include "platform/fonts.h"
#include "session/app_context.h"
#include "support/saved_settings.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::SavedSettings;
using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// The settings' decimal text of a colour (0x00BBGGRR).
QString Stored(const QColor& colour) {
  // Red takes the low byte, green the next and blue the third. For example, QColor(1, 2, 3) gives
  // 1 + 512 + 196608 = 197121.
  return QString::number(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

ColourTriple Triple(const QColor& fore, const QColor& back, bool opaque) {
  // The opaque flag is stored as the text "1" or "0".
  return {Stored(fore), Stored(back), opaque ? QStringLiteral("1") : QStringLiteral("0")};
}

// What a picture box paints at its top left (its fill colour when it has no picture).
QRgb PaintedFill(PictureBox& box) {
  // The image is first filled with magenta, so a box that paints nothing at (0, 0) shows magenta
  // rather than a fill colour.
  box.setFixedSize(QSize(4, 4));
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  box.paint(&painter, nullptr, nullptr);
  painter.end();
  return image.pixel(0, 0);
}

TEST(ColourNumberFromSetting, ReadsDecimalTextAndRefusesWhatIsNoColour) {
  struct Case {
    const char* text;
    std::optional<qint32> colour;
    std::optional<qint16> style;
  };
  // Colours accept 0 to 0xFFFFFF as leading decimal digits: surrounding spaces are ignored, as is
  // trailing text, and empty or blank text reads as 0. Hex prefixes, signs, exponents and values
  // above 0xFFFFFF are refused. The back style accepts only 0, 1 or empty.
  const Case cases[] = {
      {"0", 0, 0},
      {"1", 1, 1},
      {"255", 255, std::nullopt},
      {"16777215", 0xFFFFFF, std::nullopt},
      {" 65280 ", 65280, std::nullopt},
      {"12582912abc", 12582912, std::nullopt},  // the leading number, as the data files read
      {"", 0, 0},                               // never stored: black, transparent
      {"   ", 0, 0},
      {"abc", std::nullopt, std::nullopt},
      {"&H00FF00", std::nullopt, std::nullopt},
      {"-1", std::nullopt, std::nullopt},
      {"16777216", std::nullopt, std::nullopt},
      {"2", 2, std::nullopt},
      {"1e99", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(ColourNumberFromSetting(text), c.colour) << c.text;
    EXPECT_EQ(BackStyleFromSetting(text), c.style) << c.text;
  }
  // The low byte becomes red, so 0x123456 gives red 0x56, green 0x34 and blue 0x12.
  EXPECT_EQ(ColourFromNumber(0x123456), QColor(0x56, 0x34, 0x12));
}

class TableColours : public ::testing::Test {
 protected:
  // dir and messages are declared before context, so they are built first and can be handed to it.
  TableColours() : context(dir.root(), messages) {}

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context;
  TableScene table;
};

// One expected look: fore and back colours plus the opaque flag, named for failure messages.
struct LabelLook {
  const char* name;
  TableLabel* label;
  QColor fore;
  QColor back;
  bool opaque;
};

void ExpectLooks(const std::vector<LabelLook>& looks) {
  for (const LabelLook& look : looks) {
    // A failing ASSERT returns from this helper, so the looks after a null label go unchecked.
    ASSERT_NE(look.label, nullptr) << look.name;
    EXPECT_EQ(look.label->foreColour(), look.fore) << look.name;
    EXPECT_EQ(look.label->backColour(), look.back) << look.name;
    EXPECT_EQ(look.label->opaque(), look.opaque) << look.name;
  }
}

TEST_F(TableColours, EachSettingReachesItsElements) {
  // A colour of its own for every group, so a setting applied to the wrong element shows.
  const QColor c[] = {QColor(1, 2, 3),    QColor(10, 20, 30), QColor(11, 21, 31), QColor(12, 22, 32),
                      QColor(13, 23, 33), QColor(14, 24, 34), QColor(15, 25, 35), QColor(16, 26, 36),
                      QColor(17, 27, 37), QColor(18, 28, 38), QColor(19, 29, 39), QColor(40, 50, 60),
                      QColor(41, 51, 61), QColor(42, 52, 62), QColor(43, 53, 63), QColor(44, 54, 64),
                      QColor(45, 55, 65), QColor(46, 56, 66), QColor(47, 57, 67), QColor(48, 58, 68),
                      QColor(49, 59, 69), QColor(70, 80, 90), QColor(71, 81, 91), QColor(72, 82, 92)};
  Settings& s = context.settings;
  s.ScreenBackColour = Stored(c[0]);
  s.LabelColours = Triple(c[1], c[2], true);
  s.CardNameColours = Triple(c[3], c[4], false);
  s.MessageColours = Triple(c[5], c[6], true);
  s.OperationColours = Triple(c[7], c[8], true);
  s.OperationHelpColours = Triple(c[9], c[10], true);
  s.MeaningTopBarColours = {Stored(c[11]), Stored(c[12])};
  s.MeaningBottomBarColours = {Stored(c[13]), Stored(c[14])};
  s.MeaningPanelBackColour = Stored(c[15]);
  s.MeaningLabelColours = Triple(c[16], c[17], true);
  s.MeaningCardNameColours = Triple(c[18], c[19], false);
  s.MeaningOrientationColours = Triple(c[20], c[21], true);
  s.MeaningTextColours = Triple(c[22], c[23], false);
  // Button settings are raw numbers in 0x00BBGGRR form: 65280 is green, 255 is red, 12582912 is
  // blue 192 and 16776960 is green and blue at 255.
  s.ButtonNormalFore = QStringLiteral("65280");
  s.ButtonNormalBack = QStringLiteral("255");
  s.ButtonNormalStyle = QStringLiteral("0");
  s.ButtonSelectedFore = QStringLiteral("12582912");
  s.ButtonSelectedBack = QStringLiteral("16776960");
  s.ButtonSelectedStyle = QStringLiteral("1");
  // Strip button 0 is read before applying; it must stay as it was, since only buttons from 1 on
  // take the button colours.
  const QColor untouchedBack = table.stripButton(0)->backColour();

  ApplyTableColours(context, table);

  EXPECT_EQ(table.surface()->backColour(), c[0]);
  // The background must reach the surface's pixels, not only its stored colour.
  EXPECT_EQ(table.surface()->image().pixel(5, 40), c[0].rgb());
  TableScene& t = table;
  // Bar captions and bar texts take only the bar's first colour, as their fore. Their back stays
  // that of a fresh label and they stay transparent, while the bar's second colour fills the bar
  // itself.
  const QColor defaultBack = TableLabel().backColour();
  ExpectLooks({
      {"PositionLabel 1", t.positionLabel(1), c[1], c[2], true},
      {"PositionLabel 78", t.positionLabel(78), c[1], c[2], true},
      {"NameLabel 1", t.nameLabel(1), c[3], c[4], false},
      {"NameLabel 78", t.nameLabel(78), c[3], c[4], false},
      {"Message", t.message(), c[5], c[6], true},
      {"StartMessage takes the message colours", t.startMessage(), c[5], c[6], true},
      {"OperationLabel", t.operationLabel(), c[7], c[8], true},
      {"SelectedNumber", t.selectedNumber(), c[7], c[8], true},
      {"TopBottomButton 0", t.topBottomButton(0), c[7], c[8], true},
      {"TopBottomButton 2", t.topBottomButton(2), c[7], c[8], true},
      {"RangeLabel 0", t.rangeLabel(0), c[7], c[8], true},
      {"RangeLabel 2", t.rangeLabel(2), c[7], c[8], true},
      {"ReverseButton", t.reverseButton(), c[7], c[8], true},
      {"SelectButton", t.selectButton(), c[7], c[8], true},
      {"UpperBarCaption", t.barCaption(0), c[11], defaultBack, false},
      {"BarText 0", t.upperBarText(), c[11], defaultBack, false},
      {"LowerBarCaption", t.barCaption(1), c[13], defaultBack, false},
      {"BarText 1", t.lowerBarText(), c[13], defaultBack, false},
      {"PanelLabel 0", t.panelLabel(0), c[16], c[17], true},
      {"PanelLabel 1", t.panelLabel(1), c[18], c[19], false},
      {"PanelLabel 2", t.panelLabel(2), c[20], c[21], true},
      {"PanelLabel 3", t.panelLabel(3), c[22], c[23], false},
      {"StripButton 1", t.stripButton(1), QColor(0, 255, 0), QColor(255, 0, 0), false},
      {"StripButton 50", t.stripButton(50), QColor(0, 255, 0), QColor(255, 0, 0), false},
      {"MenuButton 0", t.menuButton(0), QColor(0, 255, 0), QColor(255, 0, 0), false},
      {"MenuButton 14", t.menuButton(14), QColor(0, 255, 0), QColor(255, 0, 0), false},
  });
  // The bar and panel back colours show up as their painted fill.
  EXPECT_EQ(PaintedFill(*t.upperBar()), c[12].rgb());
  EXPECT_EQ(PaintedFill(*t.lowerBar()), c[14].rgb());
  EXPECT_EQ(PaintedFill(*t.meaningPanel()), c[15].rgb());
  EXPECT_EQ(table.stripButton(0)->backColour(), untouchedBack);

  // The six button numbers are also kept in context.state for later button looks.
  EXPECT_EQ(context.state.ButtonNormalFore, 65280);
  EXPECT_EQ(context.state.ButtonNormalBack, 255);
  EXPECT_EQ(context.state.ButtonNormalStyle, 0);
  EXPECT_EQ(context.state.ButtonSelectedFore, 12582912);
  EXPECT_EQ(context.state.ButtonSelectedBack, 16776960);
  EXPECT_EQ(context.state.ButtonSelectedStyle, 1);
  EXPECT_TRUE(messages.shown.isEmpty());
}

// The first apply sets known looks. The second gives texts that are not numbers, are out of range
// or are empty, to see which values are kept and which change.
TEST_F(TableColours, AValueThatIsNoNumberLeavesThePreviousLookButEmptyIsBlack) {
  Settings& s = context.settings;
  s.LabelColours = Triple(Qt::red, Qt::blue, true);
  s.MessageColours = Triple(Qt::yellow, Qt::cyan, true);
  s.MeaningPanelBackColour = Stored(Qt::green);
  s.ButtonNormalFore = QStringLiteral("65280");
  s.ButtonSelectedStyle = QStringLiteral("1");
  ApplyTableColours(context, table);

  // All three label values are refused: text that is not a number, a negative back and the flag 2.
  s.LabelColours = {QStringLiteral("赤"), QStringLiteral("-5"), QStringLiteral("2")};
  // The message gets an empty fore and flag, which read as 0 and apply, and an out-of-range back,
  // which is refused.
  s.MessageColours = {QString(), QStringLiteral("16777216"), QString()};
  s.MeaningPanelBackColour = QStringLiteral("abc");
  s.ButtonNormalFore = QStringLiteral("x");
  // Style 7 is refused, since only 0 and 1 are styles.
  s.ButtonSelectedStyle = QStringLiteral("7");
  ApplyTableColours(context, table);

  ExpectLooks({
      {"PositionLabel 5 keeps all three", table.positionLabel(5), Qt::red, Qt::blue, true},
      {"Message empty texts apply", table.message(), Qt::black, Qt::cyan, false},
      {"StripButton 7 keeps the held fore", table.stripButton(7), QColor(0, 255, 0), Qt::black, false},
  });
  EXPECT_EQ(PaintedFill(*table.meaningPanel()), QColor(Qt::green).rgb());
  // The held button numbers keep their earlier values when the new texts are refused.
  EXPECT_EQ(context.state.ButtonNormalFore, 65280);
  EXPECT_EQ(context.state.ButtonSelectedStyle, 1);
}

class TableFonts : public TableColours {
 protected:
  TableFonts() {
    // Settings are reset to saved defaults, then entry k gets size 6 + k, for example entry 9 gets
    // 15. The size a label shows then names its entry.
    context.settings = SavedSettings();
    // A size of its own for every entry, so the entry a label took can be read off its font.
    for (int k = 0; k < kFontGroups; ++k) context.settings.FontSizes[k] = 6.0f + static_cast<float>(k);
  }

  // Builds the font the table should give an element of entry k.
  QFont Entry(int k) const { return FontFromSetting(context.settings.FontNames[k], context.settings.FontSizes[k]); }

  // Every label of the table, each with its font.
  std::vector<std::pair<TableLabel*, QFont>> AllLabelFonts() const {
    std::vector<std::pair<TableLabel*, QFont>> fonts;
    for (QGraphicsItem* item : table.items()) {
      // Only scene items that are TableLabels are collected.
      if (auto* label = dynamic_cast<TableLabel*>(item)) fonts.emplace_back(label, label->labelFont());
    }
    return fonts;
  }
};

TEST_F(TableFonts, EveryTableElementTakesItsEntry) {
  ApplyTableFonts(context, table);
  TableScene& t = table;
  // The entry each element must take: strip buttons 12, menu buttons 13, position labels 1, name
  // labels 2, and so on.
  const std::vector<std::pair<TableLabel*, int>> expected = {
      {t.stripButton(1), 12},  {t.stripButton(50), 12}, {t.menuButton(0), 13},     {t.menuButton(9), 13},
      {t.menuButton(10), 13},  {t.menuButton(14), 13},  {t.positionLabel(1), 1},   {t.positionLabel(78), 1},
      {t.nameLabel(1), 2},     {t.nameLabel(78), 2},    {t.message(), 3},          {t.operationLabel(), 4},
      {t.rangeLabel(0), 4},    {t.rangeLabel(2), 4},    {t.topBottomButton(0), 4}, {t.topBottomButton(2), 4},
      {t.selectedNumber(), 4}, {t.reverseButton(), 4},  {t.selectButton(), 4},     {t.upperBarText(), 6},
      {t.barCaption(0), 6},    {t.lowerBarText(), 7},   {t.barCaption(1), 7},      {t.panelLabel(0), 8},
      {t.panelLabel(1), 9},    {t.panelLabel(2), 10},   {t.panelLabel(3), 11},     {t.startMessage(), 14},
  };
  for (const auto& [label, k] : expected) {
    EXPECT_EQ(label->labelFont(), Entry(k))
        << TableElementName(TableItemElement(*label).value()) << " " << TableItemIndex(*label);
  }
  // Strip button 0 is outside the strip-button entry.
  EXPECT_NE(t.stripButton(0)->labelFont(), Entry(12));
}

TEST_F(TableFonts, ChangingOneEntryChangesOnlyItsElements) {
  ApplyTableFonts(context, table);
  const auto before = AllLabelFonts();

  // Entry 9 gets a different family; only panel label 1 uses that entry.
  context.settings.FontNames[9] = QStringLiteral("ＭＳ Ｐ明朝");
  ApplyTableFonts(context, table);

  for (const auto& [label, font] : before) {
    if (label == table.panelLabel(1)) {
      EXPECT_EQ(label->labelFont(), Entry(9));
      EXPECT_NE(label->labelFont(), font);
    } else {
      EXPECT_EQ(label->labelFont(), font)
          << TableElementName(TableItemElement(*label).value()) << " " << TableItemIndex(*label);
    }
  }
}

TEST_F(TableFonts, AnEmptyNameOrASizeOfNoneKeepsThatPartOfTheFont) {
  ApplyTableFonts(context, table);
  const QFont message = table.message()->labelFont();
  const QFont start = table.startMessage()->labelFont();

  // Entry 3 gets an empty name with a new size, and entry 14 gets a new name with size zero.
  context.settings.FontNames[3] = QString();
  context.settings.FontSizes[3] = 20.0f;
  context.settings.FontNames[14] = QStringLiteral("ＭＳ Ｐ明朝");
  context.settings.FontSizes[14] = 0.0f;
  ApplyTableFonts(context, table);

  EXPECT_EQ(table.message()->labelFont().family(), message.family());
  // 20 points × 96 / 72 = 26.67, which rounds to 27 pixels.
  EXPECT_EQ(table.message()->labelFont().pixelSize(), 27);  // 20 points at 96 pixels per inch
  EXPECT_EQ(table.startMessage()->labelFont().family(), QStringLiteral("ＭＳ Ｐ明朝"));
  // Size zero leaves the previous pixel size.
  EXPECT_EQ(table.startMessage()->labelFont().pixelSize(), start.pixelSize());
}

}  // namespace
}  // namespace quillory
