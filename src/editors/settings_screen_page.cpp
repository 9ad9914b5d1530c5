/*
 * Edits a working copy of the colour and font settings. fill copies those fields from a Settings
 * into colours_, fontNames_ and fontSizes_, and store copies them back. A row chosen in the colour
 * list picks an entry of kColourItemTable. A swatch click then writes its colour into the field
 * that entry's kind and group name, and the two toggles flip a group's style or the line draw
 * mode. showSample redraws the sample after each change. A row in the font list picks a font
 * entry, and the installed-font list and the size buttons change that entry's name and size. Until
 * a row is chosen, currentColourItem_ and currentFontItem_ stay -1 and every edit returns without
 * effect.
 */
#include "editors/settings_screen_page.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "datafiles/field_numbers.h"
#include "display/bevel_button.h"
#include "display/colour_value.h"
#include "display/sub_window.h"
#include "editors/click_label.h"
#include "platform/fonts.h"
#include "platform/pointer.h"
#include "platform/screen_units.h"

namespace quillory {
namespace {

// The swatch colours in the order of their places. clickSwatch writes an entry into the settings
// as its decimal text, and the constructor shows it through ColourFromNumber.
constexpr qint32 kSwatchColours[kSwatches] = {
    0x00FFFFFF, 0x00C0C0C0, 0x00808080, 0x00E0E0E0, 0x00404040, 0x00000000, 0x00C0C0FF, 0x008080FF,
    0x000000FF, 0x00C0E0FF, 0x0080C0FF, 0x000080FF, 0x00E0FFFF, 0x0080FFFF, 0x0000FFFF, 0x00C0FFC0,
    0x0080FF80, 0x0000FF00, 0x00FFFFC0, 0x00FFFF80, 0x00FFFF00, 0x00FFC0C0, 0x00FF8080, 0x00FF0000,
    0x00FFC0FF, 0x00FF80FF, 0x00FF00FF, 0x000000C0, 0x00000080, 0x00000040, 0x000040C0, 0x00004080,
    0x00404080, 0x0000C0C0, 0x00008080, 0x00004040, 0x0000C000, 0x00008000, 0x00004000, 0x00C0C000,
    0x00808000, 0x00404000, 0x00C00000, 0x00800000, 0x00400000, 0x00C000C0, 0x00800080, 0x00400040};

// What a colour item writes: the table's or the panel's back colour, a group's text or back
// colour, the bars' colours (always opaque) or the line colour.
enum class Kind { ScreenBack, PanelBack, Text, Back, BarText, BarBack, Line };

// The colour groups the items write into, by number.
enum Group {
  // Marks items that write one field of Settings rather than a group. GroupOf returns an all-null
  // GroupRef for it, and only the ScreenBack, PanelBack and Line items use it, whose code never
  // reads the group.
  NoGroup = -1,
  Labels,
  CardNames,
  Message,
  Operation,
  OperationHelp,
  TopBar,
  BottomBar,
  MeaningLabel,
  MeaningCardName,
  MeaningOrientation,
  MeaningText,
  ButtonNormal,
  ButtonSelected
};

// One row of the colour list; the caption is translated by tr when the list is filled, and kind
// and group together pick the field a swatch writes.
struct ColourItem {
  const char* caption;
  Kind kind;
  Group group;
  bool onPanel;  // the sample shows the meaning panel's back colour
};

// Row k of colourList_ is entry k here, so the order must match the captions shown. Every
// Kind::Back entry names a group that has a style field; chooseColourItem, clickSwatch,
// toggleTransparent and the transparent toggle's checked state dereference that style without a
// null check.
constexpr ColourItem kColourItemTable[kColourItems] = {
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "画面背景色"), Kind::ScreenBack, NoGroup, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "ラベル（　文字色　）"), Kind::Text, Labels, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "ラベル（　背景色　）"), Kind::Back, Labels, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "カード名称（　文字色　）"), Kind::Text, CardNames, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "カード名称（　背景色　）"), Kind::Back, CardNames, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "メッセージ（　文字色　）"), Kind::Text, Message, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "メッセージ（　背景色　）"), Kind::Back, Message, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "操作表示（　文字色　）"), Kind::Text, Operation, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "操作表示（　背景色　）"), Kind::Back, Operation, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "操作説明表示（　文字色　）"), Kind::Text, OperationHelp, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "操作説明表示（　背景色　）"), Kind::Back, OperationHelp, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "ライン色"), Kind::Line, NoGroup, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示上バー（　文字色　）"), Kind::BarText, TopBar, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示上バー（　背景色　）"), Kind::BarBack, TopBar, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示下バー（　文字色　）"), Kind::BarText, BottomBar,
     false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示下バー（　背景色　）"), Kind::BarBack, BottomBar,
     false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル背景色"), Kind::PanelBack, NoGroup, true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　ラベル文字色　）"), Kind::Text, MeaningLabel,
     true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　ラベル背景色　）"), Kind::Back, MeaningLabel,
     true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　カード名称／文字色　）"), Kind::Text,
     MeaningCardName, true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　カード名称／背景色　）"), Kind::Back,
     MeaningCardName, true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　正逆／文字色　）"), Kind::Text,
     MeaningOrientation, true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　正逆／背景色　）"), Kind::Back,
     MeaningOrientation, true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　意味／文字色　）"), Kind::Text, MeaningText,
     true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　意味／背景色　）"), Kind::Back, MeaningText,
     true},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "上下バーボタン（　通常時／文字色　）"), Kind::Text,
     ButtonNormal, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "上下バーボタン（　通常時／背景色　）"), Kind::Back,
     ButtonNormal, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "上下バーボタン（　選択時／文字色　）"), Kind::Text,
     ButtonSelected, false},
    {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "上下バーボタン（　選択時／背景色　）"), Kind::Back,
     ButtonSelected, false},
};

// Row k of fontList_ edits fontNames_[k] and fontSizes_[k], which fill and store match to
// settings.FontNames[k] and settings.FontSizes[k].
const char* const kFontItemCaptions[kFontItems] = {
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "共通"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "ラベル"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "カード名称"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "メッセージ"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "操作表示"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "操作説明表示"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示上バー"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示下バー"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　ラベル　）"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　カード名称　）"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　正逆　）"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "意味表示パネル（　意味　）"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "上バー（　スプレッド名称　）"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "下バー（　操作表示　）"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "起動時のメッセージ"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "カード設定（意味編集）"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "結果一覧表示"),
    QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "スプレッド説明")};

// Pointers into one Settings, valid only while it lives; this page only ever builds them over its
// own colours_.
struct GroupRef {
  QString* fore = nullptr;
  QString* back = nullptr;
  QString* style = nullptr;  // none for the bars
};

// The bar groups are pairs and get a null style; the button groups are separate fields rather than
// a triple, so they are gathered one by one.
GroupRef GroupOf(Settings& s, Group g) {
  const auto triple = [](ColourTriple& t) { return GroupRef{&t.Fore, &t.Back, &t.Style}; };
  const auto pair = [](ColourPair& p) { return GroupRef{&p.Fore, &p.Back, nullptr}; };
  switch (g) {
    case Labels: return triple(s.LabelColours);
    case CardNames: return triple(s.CardNameColours);
    case Message: return triple(s.MessageColours);
    case Operation: return triple(s.OperationColours);
    case OperationHelp: return triple(s.OperationHelpColours);
    case TopBar: return pair(s.MeaningTopBarColours);
    case BottomBar: return pair(s.MeaningBottomBarColours);
    case MeaningLabel: return triple(s.MeaningLabelColours);
    case MeaningCardName: return triple(s.MeaningCardNameColours);
    case MeaningOrientation: return triple(s.MeaningOrientationColours);
    case MeaningText: return triple(s.MeaningTextColours);
    case ButtonNormal: return {&s.ButtonNormalFore, &s.ButtonNormalBack, &s.ButtonNormalStyle};
    case ButtonSelected: return {&s.ButtonSelectedFore, &s.ButtonSelectedBack, &s.ButtonSelectedStyle};
    case NoGroup: break;
  }
  return {};
}

// The set of colour fields the page edits, used both ways by fill and store; a colour field left
// out here would neither be shown nor saved, and other Settings fields are never touched.
void CopyColours(const Settings& from, Settings& to) {
  to.ScreenBackColour = from.ScreenBackColour;
  to.LabelColours = from.LabelColours;
  to.CardNameColours = from.CardNameColours;
  to.MessageColours = from.MessageColours;
  to.OperationColours = from.OperationColours;
  to.OperationHelpColours = from.OperationHelpColours;
  to.LineColour = from.LineColour;
  to.LineDrawMode = from.LineDrawMode;
  to.MeaningTopBarColours = from.MeaningTopBarColours;
  to.MeaningBottomBarColours = from.MeaningBottomBarColours;
  to.MeaningPanelBackColour = from.MeaningPanelBackColour;
  to.MeaningLabelColours = from.MeaningLabelColours;
  to.MeaningCardNameColours = from.MeaningCardNameColours;
  to.MeaningOrientationColours = from.MeaningOrientationColours;
  to.MeaningTextColours = from.MeaningTextColours;
  to.ButtonNormalFore = from.ButtonNormalFore;
  to.ButtonNormalBack = from.ButtonNormalBack;
  to.ButtonNormalStyle = from.ButtonNormalStyle;
  to.ButtonSelectedFore = from.ButtonSelectedFore;
  to.ButtonSelectedBack = from.ButtonSelectedBack;
  to.ButtonSelectedStyle = from.ButtonSelectedStyle;
}

// With opaque false the label does not paint its window colour, so the back colour has no effect
// and whatever is behind the label shows through.
void ShowLook(QLabel* label, QColor fore, QColor back, bool opaque) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, fore);
  palette.setColor(QPalette::Window, back);
  label->setPalette(palette);
  label->setAutoFillBackground(opaque);
}

// Builds an unframed list with single selection; the page draws its own sunken frame around it in
// drawFrames.
QListWidget* MakeList(const QString& name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFrameShape(QFrame::NoFrame);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// The lists' places in twips.
constexpr QRect kColourListPlace(90, 390, 5385, 2175);
constexpr QRect kFontListPlace(90, 3330, 5385, 2175);
constexpr QRect kInstalledFontsPlace(5640, 4110, 3375, 1395);

// As tall as a whole number of its rows (never taller than placed), so the last row shown is never
// cut in half at the bottom; the place and width stay as written.
void ShowWholeRows(QListWidget* list) {
  // When no row height is known, or not even one row fits, the list is left as placed. Example:
  // height 150, frame 2 and row 16 give (148 / 16) * 16 + 2 = 146.
  const int row = list->sizeHintForRow(0);
  const int frame = 2 * list->frameWidth();
  if (row <= 0 || list->height() - frame < row) return;
  list->resize(list->width(), (list->height() - frame) / row * row + frame);
}

}  // namespace

// An index outside the table gives 0 instead of reading past it.
qint32 SwatchColour(int i) { return i >= 0 && i < kSwatches ? kSwatchColours[i] : 0; }

// Stores the look and lets update schedule a repaint rather than painting at once.
void ColourSampleBox::setSample(QColor background, QColor line, int lineMode) {
  background_ = background;
  line_ = line;
  lineMode_ = lineMode;
  update();
}

void ColourSampleBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  painter.setPen(QPen(line_, 5, Qt::SolidLine, Qt::FlatCap));
  if (lineMode_ == 6) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  const int y = TwipsToPixels(120);
  painter.drawLine(TwipsToPixels(630), y, TwipsToPixels(3150), y);
}

// Builds every control at a fixed place in twips through PlaceTwips. The two toggles start hidden
// until a colour item needs one, and the installed-font list stays empty until a survey.
SettingsScreenPage::SettingsScreenPage(const AppState& state, MessageBoxes& messages, QWidget* parent)
    : FramedWindow(parent), state_(state), messages_(messages) {
  setObjectName(QStringLiteral("ScreenPage"));
  const char* const headings[] = {QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "色設定"),
                                  QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "フォント設定"),
                                  QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "現在のフォント"),
                                  QT_TRANSLATE_NOOP("quillory::SettingsScreenPage", "サイズ")};
  const QPoint headingPlaces[] = {{3150, 30}, {3150, 3000}, {5640, 3360}, {9240, 3360}};
  // Four headings: the first two are 2400 twips wide, the size and current-font headings 1200.
  for (int k = 0; k < 4; ++k) {
    auto* heading = new QLabel(tr(headings[k]), this);
    heading->setTextFormat(Qt::PlainText);
    heading->setObjectName(QStringLiteral("Label16_%1").arg(k));
    PlaceTwips(heading, headingPlaces[k].x(), headingPlaces[k].y(), k < 2 ? 2400 : 1200, 240);
    headings_[k] = heading;
  }

  colourList_ = MakeList(QStringLiteral("List1"), this);
  for (const ColourItem& item : kColourItemTable) colourList_->addItem(tr(item.caption));
  PlaceTwips(colourList_, kColourListPlace.x(), kColourListPlace.y(), kColourListPlace.width(),
             kColourListPlace.height());
  // Clearing the selection, as fill does, emits row -1; the guard keeps that from choosing an
  // item.
  connect(colourList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) chooseColourItem(row);
  });

  sampleBox_ = new ColourSampleBox(this);
  sampleBox_->setObjectName(QStringLiteral("Picture3"));
  PlaceTwips(sampleBox_, 6030, 390, 3705, 795);
  // A child of the sample box, so its place is measured from the box's corner, not from the page.
  sampleText_ = new QLabel(tr("テスト文字"), sampleBox_);
  sampleText_->setTextFormat(Qt::PlainText);
  sampleText_->setObjectName(QStringLiteral("Label8"));
  sampleText_->setAlignment(Qt::AlignCenter);
  PlaceTwips(sampleText_, 1230, 360, 1245, 300);

  transparent_ = new ClickLabel(tr("透明色"), this, [this] { toggleTransparent(); });
  transparent_->setObjectName(QStringLiteral("Label6_0"));
  invert_ = new ClickLabel(tr("反転色"), this, [this] { toggleInvert(); });
  invert_->setObjectName(QStringLiteral("Label6_1"));
  for (ClickLabel* toggle : {transparent_, invert_}) toggle->setAlignment(Qt::AlignCenter);
  // A screen reader reads the toggles as on or off, as their looks show them.
  transparent_->setCheckedState([this] {
    // Reported as on when the chosen back colour is transparent, that is, its style is anything
    // but "1"; with no Back item chosen it is off.
    if (currentColourItem_ < 0 || kColourItemTable[currentColourItem_].kind != Kind::Back) return false;
    return *GroupOf(colours_, kColourItemTable[currentColourItem_].group).style != QStringLiteral("1");
  });
  // The invert toggle reads as on only for draw mode "6", the mode paintEvent draws inverted.
  invert_->setCheckedState([this] { return colours_.LineDrawMode == QStringLiteral("6"); });
  PlaceTwips(transparent_, 5610, 1335, 825, 225);
  PlaceTwips(invert_, 6510, 1335, 825, 225);
  transparent_->hide();
  invert_->hide();

  // Swatches fill columns of three 300 twips apart; i = 4 lands in column 1, row 1, at 5910, 1965.
  for (int i = 0; i < kSwatches; ++i) {
    auto* swatch = new ClickLabel(QString(), this, [this, i] { clickSwatch(i); });
    swatch->setObjectName(QStringLiteral("Picture2_%1").arg(i));
    swatch->setAccessibleName(tr("色 ") + ColourFromNumber(kSwatchColours[i]).name());
    ShowLook(swatch, Qt::black, ColourFromNumber(kSwatchColours[i]), true);
    swatch->setFrameShape(QFrame::Box);
    PlaceTwips(swatch, 5610 + 300 * (i / 3), 1665 + 300 * (i % 3), 285, 285);
    swatches_[i] = swatch;
  }

  fontList_ = MakeList(QStringLiteral("List2"), this);
  for (const char* caption : kFontItemCaptions) fontList_->addItem(tr(caption));
  PlaceTwips(fontList_, kFontListPlace.x(), kFontListPlace.y(), kFontListPlace.width(), kFontListPlace.height());
  connect(fontList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) chooseFontItem(row);
  });

  currentFontLabel_ = new QLabel(this);
  currentFontLabel_->setTextFormat(Qt::PlainText);
  currentFontLabel_->setObjectName(QStringLiteral("Label11"));
  sizeLabel_ = new QLabel(this);
  sizeLabel_->setTextFormat(Qt::PlainText);
  sizeLabel_->setObjectName(QStringLiteral("Label12"));
  for (QLabel* box : {currentFontLabel_, sizeLabel_}) {
    box->setAutoFillBackground(true);
    box->setAlignment(Qt::AlignCenter);
    box->setBackgroundRole(QPalette::Base);
    box->setForegroundRole(QPalette::Text);
  }
  PlaceTwips(currentFontLabel_, 5640, 3690, 3375, 255);
  PlaceTwips(sizeLabel_, 9270, 3690, 1005, 255);

  // Empty until surveyFonts fills it.
  installedFonts_ = MakeList(QStringLiteral("List3"), this);
  PlaceTwips(installedFonts_, kInstalledFontsPlace.x(), kInstalledFontsPlace.y(), kInstalledFontsPlace.width(),
             kInstalledFontsPlace.height());
  // A click and an activation both choose, so a font can be picked with the mouse or from the
  // keyboard.
  connect(installedFonts_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { chooseFont(item->text()); });
  connect(installedFonts_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { chooseFont(item->text()); });

  // All three buttons share one column at 9270 twips and differ only in caption, name and top.
  const auto makeButton = [&](const QString& caption, const QString& name, int top) {
    auto* button = new BevelButton(state_, messages_, caption, this);
    button->setObjectName(name);
    button->setFrameHost(this, BevelButton::Host::Box);
    button->setAlwaysOpaque(true);
    PlaceTwips(button, 9270, top, 1005, 225);
    return button;
  };
  up_ = makeButton(tr("UP"), QStringLiteral("Label14"), 4110);
  down_ = makeButton(tr("DOWN"), QStringLiteral("Label15"), 4440);
  survey_ = makeButton(tr("フォント調査"), QStringLiteral("Label13"), 5220);
  connect(up_, &BevelButton::clicked, this, &SettingsScreenPage::sizeUp);
  connect(down_, &BevelButton::clicked, this, &SettingsScreenPage::sizeDown);
  connect(survey_, &BevelButton::clicked, this, &SettingsScreenPage::surveyFonts);

  fontSample_ = new QLabel(tr("テスト文字　ABC.abc"), this);
  fontSample_->setTextFormat(Qt::PlainText);
  fontSample_->setObjectName(QStringLiteral("Label10"));
  // Only moved, not sized; adjustSize here and in setSampleFont lets its size follow the font.
  fontSample_->move(TwipsToPixels(4380), TwipsToPixels(5790));
  fontSample_->adjustSize();
}

// Clears the old frames first so that repeated calls do not stack them; each button's frame
// follows its pressed state.
void SettingsScreenPage::drawFrames() {
  clearFrames();
  for (QWidget* boxed : std::initializer_list<QWidget*>{colourList_, fontList_, installedFonts_, sampleBox_,
                                                        currentFontLabel_, sizeLabel_}) {
    DrawDialogFrame(this, boxed, FrameState::Sunken, true);
  }
  for (BevelButton* button : {up_, down_, survey_})
    button->drawFrame(button->sunken() ? FrameState::Sunken : FrameState::Raised);
}

// Resets both choices, so no edit applies until the user picks a row. showInvertToggle sets the
// invert toggle's look for the stored mode before it can be shown. The sample shows only the
// screen's back colour: the line is drawn in that same colour, and the text, in that colour over
// an unfilled back, cannot be seen.
void SettingsScreenPage::fill(const Settings& settings) {
  CopyColours(settings, colours_);
  for (int k = 0; k < kFontItems; ++k) {
    fontNames_[k] = settings.FontNames[k];
    fontSizes_[k] = settings.FontSizes[k];
  }
  currentColourItem_ = -1;
  currentFontItem_ = -1;
  colourList_->setCurrentRow(-1);
  fontList_->setCurrentRow(-1);
  transparent_->hide();
  invert_->hide();
  showInvertToggle();
  sampleBox_->setSample(ColourFromSetting(colours_.ScreenBackColour), ColourFromSetting(colours_.ScreenBackColour), 13);
  ShowLook(sampleText_, ColourFromSetting(colours_.ScreenBackColour), Qt::white, false);
}

// Writes only the colour and font fields; the rest of the settings keep their values.
void SettingsScreenPage::store(Settings& settings) const {
  CopyColours(colours_, settings);
  for (int k = 0; k < kFontItems; ++k) {
    settings.FontNames[k] = fontNames_[k];
    settings.FontSizes[k] = fontSizes_[k];
  }
}

void SettingsScreenPage::showSample() {
  // With no item chosen, the sample fill left stays as it is.
  if (currentColourItem_ < 0) return;
  const ColourItem& item = kColourItemTable[currentColourItem_];
  const QColor background =
      ColourFromSetting(item.onPanel ? colours_.MeaningPanelBackColour : colours_.ScreenBackColour);
  switch (item.kind) {
    case Kind::ScreenBack:
    case Kind::PanelBack:
      // A back colour alone: the line and the unfilled text both take the background, so only the
      // colour itself shows.
      sampleBox_->setSample(background, background, 13);
      ShowLook(sampleText_, background, background, false);
      break;
    // The text label is filled solid with the line colour as a block, and the line is drawn with
    // the stored draw mode, so "6" shows inverted.
    case Kind::Line: {
      const QColor line = ColourFromSetting(colours_.LineColour);
      sampleBox_->setSample(background, line, static_cast<int>(LeadingNumber(colours_.LineDrawMode)));
      ShowLook(sampleText_, line, line, true);
      break;
    }
    // Text and back come from the group. A group without a style, the bars, is always shown
    // opaque; otherwise only style "1" fills the back.
    default: {
      const GroupRef group = GroupOf(colours_, item.group);
      const bool opaque = group.style == nullptr || *group.style == QStringLiteral("1");
      sampleBox_->setSample(background, background, 13);
      ShowLook(sampleText_, ColourFromSetting(*group.fore), ColourFromSetting(*group.back), opaque);
      break;
    }
  }
}

// The light blue back is filled only when opaque, so the transparent look is the text colour over
// whatever is behind it.
void SettingsScreenPage::showTransparentToggle(bool opaque) {
  // Opaque it shows dark text on light blue; transparent, the window's orange on its grey.
  ShowLook(transparent_, opaque ? Qt::black : QColor(0xFF, 0x80, 0x00), QColor(0xC0, 0xFF, 0xFF), opaque);
}

// Only "6" and "13" change the look; any other stored mode leaves the toggle as it last looked.
void SettingsScreenPage::showInvertToggle() {
  if (colours_.LineDrawMode == QStringLiteral("6")) {
    ShowLook(invert_, Qt::white, Qt::black, true);
  } else if (colours_.LineDrawMode == QStringLiteral("13")) {
    ShowLook(invert_, Qt::black, Qt::white, true);
  }
}

// Both toggles are hidden first, so at most the one for this kind is shown: transparent for Back
// items, invert for the line.
void SettingsScreenPage::chooseColourItem(int k) {
  if (k < 0 || k >= kColourItems) return;
  transparent_->hide();
  invert_->hide();
  currentColourItem_ = k;
  const ColourItem& item = kColourItemTable[k];
  if (item.kind == Kind::Back) {
    const GroupRef group = GroupOf(colours_, item.group);
    showTransparentToggle(*group.style == QStringLiteral("1"));
    transparent_->show();
  } else if (item.kind == Kind::Line) {
    showInvertToggle();
    invert_->show();
  }
  showSample();
}

// The group is looked up for every kind but read only for Text, BarText, BarBack and Back. Picking
// a back colour also sets style "1", so the new colour is opaque and visible.
void SettingsScreenPage::clickSwatch(int i) {
  if (currentColourItem_ < 0 || i < 0 || i >= kSwatches) return;
  const QString colour = QString::number(kSwatchColours[i]);
  const ColourItem& item = kColourItemTable[currentColourItem_];
  const GroupRef group = GroupOf(colours_, item.group);
  switch (item.kind) {
    case Kind::ScreenBack: colours_.ScreenBackColour = colour; break;
    case Kind::PanelBack: colours_.MeaningPanelBackColour = colour; break;
    case Kind::Line: colours_.LineColour = colour; break;
    case Kind::Text:
    case Kind::BarText: *group.fore = colour; break;
    case Kind::BarBack: *group.back = colour; break;
    case Kind::Back:
      *group.back = colour;
      *group.style = QStringLiteral("1");
      showTransparentToggle(true);
      break;
  }
  showSample();
}

// Any style other than "1" counts as transparent and becomes "1"; "1" becomes "0".
void SettingsScreenPage::toggleTransparent() {
  if (currentColourItem_ < 0 || kColourItemTable[currentColourItem_].kind != Kind::Back) return;
  QString& style = *GroupOf(colours_, kColourItemTable[currentColourItem_].group).style;
  const bool nowOpaque = style != QStringLiteral("1");
  style = nowOpaque ? QStringLiteral("1") : QStringLiteral("0");
  showTransparentToggle(nowOpaque);
  showSample();
}

// Flips only between "13" and "6"; any other stored mode is left as it is, so the toggle then
// changes nothing.
void SettingsScreenPage::toggleInvert() {
  if (currentColourItem_ < 0 || kColourItemTable[currentColourItem_].kind != Kind::Line) return;
  if (colours_.LineDrawMode == QStringLiteral("13")) {
    colours_.LineDrawMode = QStringLiteral("6");
  } else if (colours_.LineDrawMode == QStringLiteral("6")) {
    colours_.LineDrawMode = QStringLiteral("13");
  }
  showInvertToggle();
  showSample();
}

void SettingsScreenPage::setSampleFont(const QFont& font) {
  fontSample_->setFont(font);
  fontSample_->adjustSize();
}

// Shows the stored name and size. An empty name keeps the sample's current family, and a size of 0
// or less keeps the sample's current size rather than building a new font.
void SettingsScreenPage::chooseFontItem(int k) {
  if (k < 0 || k >= kFontItems) return;
  currentFontItem_ = k;
  currentFontLabel_->setText(fontNames_[k]);
  sizeLabel_->setText(FormatSingle(fontSizes_[k]));
  const QFont current = fontSample_->font();
  const QString family = fontNames_[k].isEmpty() ? current.family() : fontNames_[k];
  if (fontSizes_[k] > 0.0f) {
    setSampleFont(FontFromSetting(family, fontSizes_[k]));
  } else {
    QFont font = current;
    font.setFamily(family);
    setSampleFont(font);
  }
}

// An empty name is ignored. The item's size is read back from the size label, so name and size are
// stored as a pair even if no size was set before.
void SettingsScreenPage::chooseFont(const QString& name) {
  if (currentFontItem_ < 0 || name.isEmpty()) return;
  QFont font = fontSample_->font();
  font.setFamily(name);
  setSampleFont(font);
  currentFontLabel_->setText(name);
  fontNames_[currentFontItem_] = name;
  fontSizes_[currentFontItem_] = static_cast<float>(LeadingNumber(sizeLabel_->text()));
}

// Steps from the size the sample font actually has, not from the stored number, then stores the
// size realised after the change, which may differ from the one asked for. Example: 10.5 + 1 asks
// for 11.5.
void SettingsScreenPage::changeSize(double step) {
  if (currentFontItem_ < 0) return;
  const double points = RealisedPoints(fontSample_->font()) + step;
  // Below one pixel there is nothing left to draw.
  if (points < 0.75) return;
  setSampleFont(FontFromSetting(fontSample_->font().family(), points));
  const auto realised = static_cast<float>(RealisedPoints(fontSample_->font()));
  sizeLabel_->setText(FormatSingle(realised));
  fontSizes_[currentFontItem_] = realised;
}

// Fitted on each show, once the lists exist on screen and their rows can be measured.
void SettingsScreenPage::showEvent(QShowEvent* event) {
  FramedWindow::showEvent(event);
  fitListsToRows();
}

// Each list is put back to its written place before fitting; ShowWholeRows can only shrink, so
// without this a change in row height would start from an earlier, shorter height.
void SettingsScreenPage::fitListsToRows() {
  const std::pair<QListWidget*, QRect> lists[] = {
      {colourList_, kColourListPlace}, {fontList_, kFontListPlace}, {installedFonts_, kInstalledFontsPlace}};
  for (const auto& [list, place] : lists) {
    PlaceTwips(list, place.x(), place.y(), place.width(), place.height());
    ShowWholeRows(list);
  }
}

// A step up is one point and a step down half a point; changeSize refuses steps that go below
// 0.75.
void SettingsScreenPage::sizeUp() { changeSize(1.0); }
void SettingsScreenPage::sizeDown() { changeSize(-0.5); }

// The busy pointer covers the time taken to gather the font names.
void SettingsScreenPage::surveyFonts() {
  ShowBusyPointer();
  // Not emptied first: a second survey lists every font again.
  installedFonts_->addItems(ScreenFontNames());
  // Refitted because the list may have been empty before, and ShowWholeRows leaves a list with no
  // rows at its full height.
  fitListsToRows();
  ShowNormalPointer();
}

}  // namespace quillory
