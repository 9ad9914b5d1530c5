/*
 * Turns the settings' colour, back-style and font texts into the look of the table's labels,
 * buttons, bars and meaning panel. Each text goes through SettingNumber, which gives 0 for blank
 * text and nothing for unreadable or out-of-range text, and every Apply helper changes its element
 * only when a value came back and the element exists. ApplyTableColours copies the two button
 * looks into the application state before it paints the strip and menu buttons from that state, so
 * the state is always filled first. ApplyTableFonts gives each group of elements its own numbered
 * font entry.
 */
#include "display/colour_settings.h"

#include <cmath>

#include "datafiles/field_numbers.h"
#include "display/table_scene.h"
#include "platform/fonts.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// The characters counted as blank, both when deciding that a setting is empty and when skipping to
// the start of a number.
bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x3000); }

// Whether the text starts, after blanks and a sign, with digits as LeadingNumber reads them;
// "abc" reads as 0 there but is no number to apply.
bool StartsWithNumber(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  if (i < n && text[i] == u'.') ++i;
  // Only ASCII digits count, so digits that isDigit accepts above 0x7F are refused; "  -12" and
  // "-.5" pass, while "+", "." and "abc" fail.
  return i < n && text[i].isDigit() && text[i].unicode() < 0x80;
}

std::optional<qint64> SettingNumber(const QString& text, qint64 lowest, qint64 highest) {
  bool blank = true;
  // The flag starts true, so empty text counts as blank as well and gives 0 without any parsing.
  for (const QChar c : text) blank = blank && IsBlank(c);
  if (blank) return 0;
  if (!StartsWithNumber(text)) return std::nullopt;
  qint64 value = 0;
  // The parse must succeed and land within [lowest, highest]; for a colour "16777216" lies just
  // above 0xFFFFFF and gives nothing, and for a style "1" gives 1 while "2" gives nothing.
  if (!StoreNumberField(text, value) || value < lowest || value > highest) return std::nullopt;
  return value;
}

void ApplyFore(TableLabel* label, const QString& text) {
  if (label == nullptr) return;
  if (const auto value = ColourNumberFromSetting(text)) label->setForeColour(ColourFromNumber(*value));
}

void ApplyBack(TableLabel* label, const QString& text) {
  if (label == nullptr) return;
  if (const auto value = ColourNumberFromSetting(text)) label->setBackColour(ColourFromNumber(*value));
}

void ApplyStyle(TableLabel* label, const QString& text) {
  if (label == nullptr) return;
  // Style 1 makes the label opaque and 0 transparent; an unreadable style leaves its opacity as it
  // was.
  if (const auto style = BackStyleFromSetting(text)) label->setOpaque(*style == 1);
}

void ApplyTriple(TableLabel* label, const ColourTriple& colours) {
  // Each part is read on its own, so one bad text leaves only that part unchanged while the other
  // two still apply.
  ApplyStyle(label, colours.Style);
  ApplyFore(label, colours.Fore);
  ApplyBack(label, colours.Back);
}

void ApplyFill(PictureBox* box, const QString& text) {
  if (box == nullptr) return;
  if (const auto value = ColourNumberFromSetting(text)) box->setFill(ColourFromNumber(*value));
}

template <typename Int>
void HoldNumber(const std::optional<Int>& value, Int& held) {
  // An unreadable setting keeps the value already held, so a bad entry leaves the earlier button
  // look instead of turning it black.
  if (value) held = *value;
}

void ShowButton(TableLabel& button, qint32 fore, qint32 back, qint16 style) {
  button.setForeColour(ColourFromNumber(fore));
  button.setBackColour(ColourFromNumber(back));
  button.setOpaque(style == 1);
}

// Font entry k of the settings on one label. The load step fills empty names and zero sizes
// first; should one still be left, that part of the label's font stays as it was.
void ApplyFontEntry(const Settings& settings, int k, TableLabel* label) {
  if (label == nullptr) return;
  const QString& name = settings.FontNames[k];
  const float points = settings.FontSizes[k];
  const bool nameUsable = !name.trimmed().isEmpty();
  const bool sizeUsable = std::isfinite(points) && points > 0.0f;
  // With neither part usable the label keeps its whole font.
  if (!nameUsable && !sizeUsable) return;

  const QFont current = label->labelFont();
  // A missing name takes the current family; with no usable size the font is built at 1 point and
  // then given the label's own size below.
  QFont font = FontFromSetting(nameUsable ? name : current.family(), sizeUsable ? points : 1.0);
  if (!sizeUsable) {
    // A positive pixelSize means the current font was sized in pixels, so the pixel size is
    // copied; otherwise its point size is. For example an empty name with size 12 gives the
    // label's current family at 12 points.
    if (current.pixelSize() > 0) {
      font.setPixelSize(current.pixelSize());
    } else {
      font.setPointSizeF(current.pointSizeF());
    }
  }
  label->setLabelFont(font);
}

}  // namespace

std::optional<qint32> ColourNumberFromSetting(const QString& text) {
  // The range 0 to 0xFFFFFF keeps the cast to qint32 from overflowing.
  const auto value = SettingNumber(text, 0, 0xFFFFFF);
  if (!value) return std::nullopt;
  return static_cast<qint32>(*value);
}

std::optional<qint16> BackStyleFromSetting(const QString& text) {
  const auto value = SettingNumber(text, 0, 1);
  if (!value) return std::nullopt;
  return static_cast<qint16>(*value);
}

void ApplyTableColours(AppContext& context, TableScene& table) {
  const Settings& settings = context.settings;

  // The cloth colour is only set when the table has a drawing surface.
  if (const auto back = ColourNumberFromSetting(settings.ScreenBackColour); back && table.surface() != nullptr) {
    table.surface()->setBackColour(ColourFromNumber(*back));
  }
  // Position and name labels are numbered 1 to 78; any the table does not return are skipped
  // inside ApplyTriple.
  for (int i = 1; i <= 78; ++i) {
    ApplyTriple(table.positionLabel(i), settings.LabelColours);
    ApplyTriple(table.nameLabel(i), settings.CardNameColours);
  }
  ApplyTriple(table.message(), settings.MessageColours);
  // The greeting has no colour setting of its own; left black it vanishes on a dark cloth.
  ApplyTriple(table.startMessage(), settings.MessageColours);

  ApplyTriple(table.operationLabel(), settings.OperationColours);
  ApplyTriple(table.selectedNumber(), settings.OperationColours);
  for (int i = 0; i < 3; ++i) {
    ApplyTriple(table.topBottomButton(i), settings.OperationColours);
    ApplyTriple(table.rangeLabel(i), settings.OperationColours);
  }
  ApplyTriple(table.reverseButton(), settings.OperationColours);
  ApplyTriple(table.selectButton(), settings.OperationColours);

  // The bars use only the Fore text of their triple, for caption and text, and the Back text as
  // the bar's fill; their Style text is not read here.
  ApplyFore(table.barCaption(0), settings.MeaningTopBarColours.Fore);
  ApplyFore(table.upperBarText(), settings.MeaningTopBarColours.Fore);
  ApplyFill(table.upperBar(), settings.MeaningTopBarColours.Back);
  ApplyFore(table.barCaption(1), settings.MeaningBottomBarColours.Fore);
  ApplyFore(table.lowerBarText(), settings.MeaningBottomBarColours.Fore);
  ApplyFill(table.lowerBar(), settings.MeaningBottomBarColours.Back);

  ApplyFill(table.meaningPanel(), settings.MeaningPanelBackColour);
  ApplyTriple(table.panelLabel(0), settings.MeaningLabelColours);
  ApplyTriple(table.panelLabel(1), settings.MeaningCardNameColours);
  ApplyTriple(table.panelLabel(2), settings.MeaningOrientationColours);
  ApplyTriple(table.panelLabel(3), settings.MeaningTextColours);

  AppState& state = context.state;
  // These held values must be set before the loops below, because ShowButtonNormal reads them from
  // the state.
  HoldNumber(ColourNumberFromSetting(settings.ButtonNormalFore), state.ButtonNormalFore);
  HoldNumber(ColourNumberFromSetting(settings.ButtonNormalBack), state.ButtonNormalBack);
  HoldNumber(BackStyleFromSetting(settings.ButtonNormalStyle), state.ButtonNormalStyle);
  HoldNumber(ColourNumberFromSetting(settings.ButtonSelectedFore), state.ButtonSelectedFore);
  HoldNumber(ColourNumberFromSetting(settings.ButtonSelectedBack), state.ButtonSelectedBack);
  HoldNumber(BackStyleFromSetting(settings.ButtonSelectedStyle), state.ButtonSelectedStyle);
  for (int i = 1; i <= 50; ++i) {
    if (TableLabel* button = table.stripButton(i)) ShowButtonNormal(context, *button);
  }
  for (int i = 0; i < TableScene::kMenuButtonCount; ++i) {
    if (TableLabel* button = table.menuButton(i)) ShowButtonNormal(context, *button);
  }
}

void ShowButtonNormal(const AppContext& context, TableLabel& button) {
  const AppState& state = context.state;
  ShowButton(button, state.ButtonNormalFore, state.ButtonNormalBack, state.ButtonNormalStyle);
}

void ShowButtonSelected(const AppContext& context, TableLabel& button) {
  const AppState& state = context.state;
  ShowButton(button, state.ButtonSelectedFore, state.ButtonSelectedBack, state.ButtonSelectedStyle);
}

void ApplyTableFonts(AppContext& context, TableScene& table) {
  const Settings& settings = context.settings;
  // Strip buttons take entry 12 and menu buttons entry 13.
  for (int i = 1; i <= 50; ++i) ApplyFontEntry(settings, 12, table.stripButton(i));
  // All three rows of the menu bar, the image-set row (10-14) too: the rows take turns in the
  // same place, and a row left in the design font would change the bar's look as it turns.
  for (int i = 0; i < TableScene::kMenuButtonCount; ++i) ApplyFontEntry(settings, 13, table.menuButton(i));
  for (int i = 1; i <= 78; ++i) {
    ApplyFontEntry(settings, 1, table.positionLabel(i));
    ApplyFontEntry(settings, 2, table.nameLabel(i));
  }
  ApplyFontEntry(settings, 3, table.message());

  ApplyFontEntry(settings, 4, table.operationLabel());
  for (int i = 0; i < 3; ++i) {
    ApplyFontEntry(settings, 4, table.rangeLabel(i));
    ApplyFontEntry(settings, 4, table.topBottomButton(i));
  }
  ApplyFontEntry(settings, 4, table.selectedNumber());
  ApplyFontEntry(settings, 4, table.reverseButton());
  ApplyFontEntry(settings, 4, table.selectButton());

  // The upper bar's text and caption share entry 6, the lower bar's entry 7.
  ApplyFontEntry(settings, 6, table.upperBarText());
  ApplyFontEntry(settings, 6, table.barCaption(0));
  ApplyFontEntry(settings, 7, table.lowerBarText());
  ApplyFontEntry(settings, 7, table.barCaption(1));

  // Panel labels 0 to 3 take entries 8 to 11 in order.
  for (int i = 0; i < 4; ++i) ApplyFontEntry(settings, 8 + i, table.panelLabel(i));
  ApplyFontEntry(settings, 14, table.startMessage());
}

}  // namespace quillory
