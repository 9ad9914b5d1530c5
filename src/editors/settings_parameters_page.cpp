/*
 * A settings page laid out in twips, with check boxes, a background list, four numeric fields with
 * their limits, image-set radios, tempo and language choices and the start message. fill loads
 * Settings into the widgets and reports an image set or background out of range; store writes the
 * widgets back, clamping the numbers, and keeps the old image set or background when none is
 * chosen. fillMotion/storeMotion and fillLanguage/chosenLanguage do the same for Preferences and
 * the interface language. The free Clamped* functions turn a field's leading number into its
 * stored integer.
 */
#include "editors/settings_parameters_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <limits>

#include "datafiles/field_numbers.h"
#include "datafiles/preferences_file.h"
#include "datafiles/settings_file.h"
#include "display/sub_window.h"
#include "platform/screen_units.h"

namespace quillory {
namespace {

// Upper limits that match the captions in kLimitCaptions.
constexpr double kMaxDelay = 100000000.0;
constexpr double kMaxFrames = 1000.0;
constexpr double kMaxShuffleSeconds = 600.0;
constexpr int kBackgrounds = 10;
constexpr int kImageSets = 5;

const char* const kCheckCaptions[] = {
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "起動時に背景画像を使用する。"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "起動時に全画面表示する。"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "画面サイズを次回に引き継ぐ。"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "カードの操作項目を表示する。"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "操作方法を表示する。"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "終了時に結果を保存する。"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "カード移動表示，効果音有効"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "結果を 結果.HTM に出力する。"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "背景画像をストレッチする。"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "カード位置自動調整")};
// Parallel to kCheckCaptions and to the Settings fields listed in fill and store; all three must
// keep one order.
const char* const kCheckNames[] = {"Check1_0", "Check1_1", "Check1_2", "Check1_3", "Check1_4",
                                   "Check2",   "Check3",   "Check4",   "Check5",   "Check6"};
// The constructor indexes this and the next arrays by n, so their order must match the numbers_
// indexes that fill and store use.
const char* const kNumberCaptions[] = {
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "カード動作遅延"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "シャッフル動作遅延"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "カード移動フレーム数"),
    QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "シャッフル終了時間（秒）")};
const char* const kLimitCaptions[] = {QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "MAX 100000000"),
                                      QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "MAX 100000000"),
                                      QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "MAX 1000"),
                                      QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "MAX 600（10分）")};
const char* const kNumberNames[] = {"Text2", "Text3", "Text5", "Text6"};
const int kNumberTops[] = {3420, 3750, 4080, 4410};
// In the order of the Tempo values.
const char* const kTempoCaptions[] = {QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "速い"),
                                      QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "標準"),
                                      QT_TRANSLATE_NOOP("quillory::SettingsParametersPage", "元の速さ")};

// Settings keep check boxes as 1 or 0.
qint16 Checked(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// A whole number of the target's width: nearest, halves to even, held at the ends of the range.
template <typename Int>
Int RoundedWithin(double value) {
  // NaN gives 0.
  if (std::isnan(value)) return 0;
  // nearbyint rounds in the current mode, to nearest and halves to even by default: 2.5 gives 2
  // and 3.5 gives 4. For qint16, 40000 is held at 32767 and -40000 at -32768.
  const double rounded = std::nearbyint(value);
  if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(rounded);
}

}  // namespace

qint32 ClampedDelay(const QString& text) {
  const double v = LeadingNumber(text);
  // A negative value gives the maximum too: "-5" becomes 100000000, and "12.5" becomes 12.
  if (v > kMaxDelay || v < 0.0) return static_cast<qint32>(kMaxDelay);
  return RoundedWithin<qint32>(v);
}

qint16 ClampedFrames(const QString& text) {
  const double v = LeadingNumber(text);
  // Only the upper limit is checked here; below it, the value is only held to the range of qint16.
  if (v > kMaxFrames) return static_cast<qint16>(kMaxFrames);
  return RoundedWithin<qint16>(v);
}

qint32 ClampedShuffleEndTime(const QString& text) {
  const double v = LeadingNumber(text);
  if (v > kMaxShuffleSeconds) return static_cast<qint32>(kMaxShuffleSeconds * 100.0);
  // Seconds become hundredths: "1.5" gives 150, "601" gives 60000, and "0.005" gives 0 because 0.5
  // rounds to even.
  return RoundedWithin<qint32>(v * 100.0);
}

SettingsParametersPage::SettingsParametersPage(QWidget* parent) : FramedWindow(parent) {
  setObjectName(QStringLiteral("ParametersPage"));
  // Rows sit 270 twips apart from 630, so the tenth check box is at 3060, above the first numeric
  // row at 3420.
  for (int c = 0; c < CheckCount; ++c) {
    auto* box = new QCheckBox(tr(kCheckCaptions[c]), this);
    box->setObjectName(QString::fromLatin1(kCheckNames[c]));
    // The first shares its row with the background list.
    PlaceTwips(box, 210, 630 + 270 * c, c == 0 ? 2940 : 5000, 240);
    checks_[c] = box;
  }
  // Kept and written back, but never offered.
  checks_[ShowOperationHelp]->hide();

  backgroundList_ = new QComboBox(this);
  backgroundList_->setObjectName(QStringLiteral("Combo1"));
  // Items BACK01.BMP to BACK10.BMP; the list index is the StartBackground value.
  for (int k = 1; k <= kBackgrounds; ++k) {
    backgroundList_->addItem(QStringLiteral("BACK%1.BMP").arg(k, 2, 10, QLatin1Char('0')));
  }
  PlaceTwips(backgroundList_, 3180, 570, 1875, 300);

  // The written captions name no unit: the tooltips say what each number counts.
  const QString units[] = {
      tr("カードが動くときの一コマごとの待ち（回数）。大きいほどゆっくり動きます。「元の速さ」で使われます。"),
      tr("シャッフルの動きの一コマごとの待ち（回数）。大きいほどゆっくりになります。"),
      tr("カードが一回動くときのコマ数。大きいほどなめらかで、ゆっくりになります。"),
      tr("シャッフルが自動で止まるまでの秒数（小数も可）。")};
  for (int n = 0; n < NumberCount; ++n) {
    auto* caption = new QLabel(tr(kNumberCaptions[n]), this);
    caption->setToolTip(units[n]);
    caption->setTextFormat(Qt::PlainText);
    PlaceTwips(caption, 210, kNumberTops[n], 2100, 225);
    numberCaptions_[n] = caption;
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(kNumberNames[n]));
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight);
    PlaceTwips(box, 2400, kNumberTops[n], 1725, 225);
    box->setToolTip(units[n]);
    numbers_[n] = box;
    auto* limit = new QLabel(tr(kLimitCaptions[n]), this);
    limit->setTextFormat(Qt::PlainText);
    PlaceTwips(limit, 4290, kNumberTops[n], 1800, 225);
    limits_[n] = limit;
  }

  deckFrame_ = new QGroupBox(tr("使用デッキ"), this);
  deckFrame_->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(deckFrame_, 6390, 570, 3900, 1920);
  auto* group = new QButtonGroup(this);
  // Button ids 0–4 are the ImageSet values, so store can read the choice back through checkedId.
  for (int k = 0; k < kImageSets; ++k) {
    auto* option = new QRadioButton(tr("デッキ%1").arg(k + 1), deckFrame_);
    option->setObjectName(QStringLiteral("Option1_%1").arg(k));
    PlaceTwips(option, 240, 330 + 300 * k, 2400, 240);
    group->addButton(option, k);
    options_[k] = option;
  }
  chooseDeck_ = new QPushButton(tr("デッキを選ぶ…"), deckFrame_);
  chooseDeck_->setObjectName(QStringLiteral("ChooseDeck"));
  PlaceTwips(chooseDeck_, 2520, 300, 1290, 360);
  // As wide as its caption needs, from the frame's right edge, so the text never meets the button's edges.
  const int chooseWidth = std::max(chooseDeck_->width(), chooseDeck_->sizeHint().width());
  // The right edge sits 90 twips inside the frame's width, whatever width the caption needs.
  chooseDeck_->setGeometry(deckFrame_->width() - chooseWidth - TwipsToPixels(90), chooseDeck_->y(), chooseWidth,
                           chooseDeck_->height());
  connect(chooseDeck_, &QPushButton::clicked, this, [this] {
    // chooseDeck is a callback; while it is unset, the button does nothing.
    if (chooseDeck) chooseDeck();
  });
  chosenDeck_ = new QLabel(deckFrame_);
  chosenDeck_->setWordWrap(true);
  chosenDeck_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(chosenDeck_, 2520, 720, 1290, 1080);

  tempoFrame_ = new QGroupBox(tr("カードの速さ"), this);
  tempoFrame_->setObjectName(QStringLiteral("TempoFrame"));
  PlaceTwips(tempoFrame_, 210, 4830, 5900, 1080);
  auto* tempos = new QButtonGroup(this);
  for (int k = 0; k < 3; ++k) {
    auto* option = new QRadioButton(tr(kTempoCaptions[k]), tempoFrame_);
    option->setObjectName(QStringLiteral("TempoOption_%1").arg(k));
    PlaceTwips(option, 240 + 1800 * k, 330, 1700, 240);
    // Ids 0–2 follow kTempoCaptions, in the order of the Tempo values, and storeMotion casts them
    // back.
    tempos->addButton(option, k);
    tempoOptions_[k] = option;
  }
  reduceMotion_ = new QCheckBox(tr("動きを減らす（カードはすべらずに置かれる）"), tempoFrame_);
  reduceMotion_->setObjectName(QStringLiteral("ReduceMotion"));
  PlaceTwips(reduceMotion_, 240, 690, 5500, 240);

  languageFrame_ = new QGroupBox(tr("表示言語"), this);
  languageFrame_->setObjectName(QStringLiteral("LanguageFrame"));
  PlaceTwips(languageFrame_, 6390, 4830, 3900, 1080);
  language_ = new QComboBox(languageFrame_);
  language_->setObjectName(QStringLiteral("Language"));
  //: The interface language follows the user's locale.
  language_->addItem(tr("自動（システムの言語）"), int(UiLanguageChoice::Automatic));
  // Each language is named in itself, so a user who cannot read the other finds their own.
  //: Japanese named in Japanese in every translation, so a reader of Japanese finds it.
  language_->addItem(tr("日本語"), int(UiLanguageChoice::Japanese));
  language_->addItem(QStringLiteral("English"), int(UiLanguageChoice::English));
  language_->setToolTip(tr("次に起動したときから、この言語で表示します。"));
  PlaceTwips(language_, 240, 330, 3420, 300);

  messageCaption_ = new QLabel(tr("起動時のメッセージ"), this);
  messageCaption_->setTextFormat(Qt::PlainText);
  messageCaption_->setAlignment(Qt::AlignCenter);
  PlaceTwips(messageCaption_, 6390, 2790, 3900, 225);
  startMessageBox_ = new QTextEdit(this);
  startMessageBox_->setObjectName(QStringLiteral("Text4"));
  startMessageBox_->setAcceptRichText(false);
  startMessageBox_->setFrameShape(QFrame::NoFrame);
  PlaceTwips(startMessageBox_, 6390, 3090, 3900, 1545);
}

void SettingsParametersPage::showChosenDeck(const QString& deckName) {
  chosenDeck_->setText(deckName.isEmpty() ? QString() : tr("使用中: %1").arg(deckName));
  chosenDeck_->setToolTip(deckName);
}

bool SettingsParametersPage::fill(const Settings& s) {
  bool inRange = true;
  numbers_[CardMotionDelay]->setText(QString::number(s.CardMotionDelay));
  numbers_[ShuffleMotionDelay]->setText(QString::number(s.ShuffleMotionDelay));
  // ShuffleEndTime is held in hundredths, so 150 shows as "1.5".
  numbers_[ShuffleEndTime]->setText(QString::number(s.ShuffleEndTime / 100.0));
  numbers_[CardMoveFrames]->setText(QString::number(s.CardMoveFrames));
  const qint16 values[] = {s.UseStartBackground, s.MaximiseAtStart,    s.KeepWindowGeometry, s.ShowCardOperations,
                           s.ShowOperationHelp,  s.KeepResultLogs,     s.ShowCardMotion,     s.ExportResultHtml,
                           s.StretchBackground,  s.AutoAdjustPositions};
  // Only exactly 1 checks a box; any other stored value shows unchecked and is written back as 0
  // by store.
  for (int c = 0; c < CheckCount; ++c) checks_[c]->setChecked(values[c] == 1);

  // The message is centred line by line; its CR LF breaks become paragraphs.
  startMessageBox_->setPlainText(QString(s.StartMessage).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  QTextCursor cursor(startMessageBox_->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.mergeBlockFormat(centred);

  // An exclusive group will not let its checked button be unchecked, so exclusivity is turned off
  // to clear all five. checkedId then gives -1, and store keeps the ImageSet already held.
  if (s.ImageSet >= 0 && s.ImageSet < kImageSets) {
    options_[s.ImageSet]->setChecked(true);
  } else {
    auto* group = options_[0]->group();
    group->setExclusive(false);
    for (QRadioButton* option : options_) option->setChecked(false);
    group->setExclusive(true);
    inRange = false;
  }
  if (s.StartBackground >= 0 && s.StartBackground < kBackgrounds) {
    backgroundList_->setCurrentIndex(s.StartBackground);
  } else {
    // Index -1 shows an empty list, and store then leaves StartBackground as it was.
    backgroundList_->setCurrentIndex(-1);
    inRange = false;
  }
  return inRange;
}

void SettingsParametersPage::store(Settings& s) const {
  s.ShuffleMotionDelay = ClampedDelay(numbers_[ShuffleMotionDelay]->text());
  s.CardMotionDelay = ClampedDelay(numbers_[CardMotionDelay]->text());
  if (backgroundList_->currentIndex() >= 0) s.StartBackground = static_cast<qint16>(backgroundList_->currentIndex());
  qint16* targets[] = {&s.UseStartBackground, &s.MaximiseAtStart,    &s.KeepWindowGeometry, &s.ShowCardOperations,
                       &s.ShowOperationHelp,  &s.KeepResultLogs,     &s.ShowCardMotion,     &s.ExportResultHtml,
                       &s.StretchBackground,  &s.AutoAdjustPositions};
  for (int c = 0; c < CheckCount; ++c) *targets[c] = Checked(checks_[c]);
  // Reverses fill: line breaks go back to CR LF.
  s.StartMessage = startMessageBox_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  s.CardMoveFrames = ClampedFrames(numbers_[CardMoveFrames]->text());
  s.ShuffleEndTime = ClampedShuffleEndTime(numbers_[ShuffleEndTime]->text());
  const int chosen = options_[0]->group()->checkedId();
  if (chosen >= 0) s.ImageSet = static_cast<qint16>(chosen);
}

void SettingsParametersPage::fillMotion(const Preferences& preferences) {
  // std::array::at throws for a tempo outside 0–2.
  tempoOptions_.at(static_cast<size_t>(preferences.tempo))->setChecked(true);
  reduceMotion_->setChecked(preferences.reduceMotion);
}

void SettingsParametersPage::fillLanguage(UiLanguageChoice choice) {
  // A choice with no item makes findData return -1, which falls back to item 0, the automatic
  // language.
  language_->setCurrentIndex(std::max(0, language_->findData(int(choice))));
}

UiLanguageChoice SettingsParametersPage::chosenLanguage() const {
  return static_cast<UiLanguageChoice>(language_->currentData().toInt());
}

void SettingsParametersPage::storeMotion(Preferences& preferences) const {
  const int chosen = tempoOptions_[0]->group()->checkedId();
  // With no tempo checked, the old tempo is kept.
  if (chosen >= 0 && chosen < 3) preferences.tempo = static_cast<Tempo>(chosen);
  preferences.reduceMotion = reduceMotion_->isChecked();
}

}  // namespace quillory
