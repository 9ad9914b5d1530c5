#pragma once

#include <functional>

#include <array>

#include "display/control_look.h"
#include "platform/ui_language.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace quillory {

struct Settings;
struct Preferences;

// The basic parameters page of the settings window: start-up options, motion and timing values,
// the image set and the start message. It holds its values in its controls until stored.
class SettingsParametersPage : public FramedWindow {
  Q_OBJECT

 public:
  // The check boxes in the order of their places: Check1 0-4, then Check2 to Check6.
  enum Check {
    UseStartBackground = 0,
    MaximiseAtStart,
    KeepWindowGeometry,
    ShowCardOperations,
    ShowOperationHelp,
    KeepResultLogs,
    ShowCardMotion,
    ExportResultHtml,
    StretchBackground,
    AutoAdjustPositions,
    CheckCount
  };
  // The number boxes: Text2, Text3, Text5, Text6.
  enum Number { CardMotionDelay = 0, ShuffleMotionDelay, CardMoveFrames, ShuffleEndTime, NumberCount };

  explicit SettingsParametersPage(QWidget* parent = nullptr);

  // The controls from the settings; false when the start background or the image set is out of
  // range (that control is then left without a choice).
  bool fill(const Settings& settings);
  // Every value of the page into the settings, the numbers clamped to their limits. A list or
  // option left without a choice keeps the stored value.
  void store(Settings& settings) const;
  // The tempo of the cards, kept in the program's own settings file beside TAROT.DAT.
  void fillMotion(const Preferences& preferences);
  void storeMotion(Preferences& preferences) const;

  QCheckBox* check(Check c) const { return checks_.at(c); }
  QComboBox* backgroundList() const { return backgroundList_; }
  QLineEdit* numberBox(Number n) const { return numbers_.at(n); }
  QLabel* numberCaption(Number n) const { return numberCaptions_.at(n); }
  QLabel* limitLabel(Number n) const { return limits_.at(n); }
  QRadioButton* deckOption(int k) const { return options_.at(k); }
  // "デッキを選ぶ…" opens the chooser of classic sets and open-format decks; the name beside it says
  // which open-format deck draws the cards (empty: the classic set chosen above).
  std::function<void()> chooseDeck;
  void showChosenDeck(const QString& deckName);
  QPushButton* chooseDeckButton() const { return chooseDeck_; }
  QGroupBox* deckFrame() const { return deckFrame_; }
  QTextEdit* startMessageBox() const { return startMessageBox_; }
  // 速い, 標準, 元の速さ in the order of the tempos; 動きを減らす.
  QRadioButton* tempoOption(int k) const { return tempoOptions_.at(k); }
  QCheckBox* reduceMotionBox() const { return reduceMotion_; }
  // The language of the interface: 自動 (the locale's), 日本語, English; it takes effect at the next start.
  void fillLanguage(UiLanguageChoice choice);
  UiLanguageChoice chosenLanguage() const;
  QComboBox* languageBox() const { return language_; }

 private:
  std::array<QCheckBox*, CheckCount> checks_{};
  std::array<QLineEdit*, NumberCount> numbers_{};
  std::array<QLabel*, NumberCount> numberCaptions_{};
  std::array<QLabel*, NumberCount> limits_{};
  std::array<QRadioButton*, 5> options_{};
  QComboBox* backgroundList_ = nullptr;
  QGroupBox* deckFrame_ = nullptr;
  QLabel* messageCaption_ = nullptr;
  QTextEdit* startMessageBox_ = nullptr;
  QGroupBox* tempoFrame_ = nullptr;
  std::array<QRadioButton*, 3> tempoOptions_{};
  QCheckBox* reduceMotion_ = nullptr;
  QGroupBox* languageFrame_ = nullptr;
  QComboBox* language_ = nullptr;
  QPushButton* chooseDeck_ = nullptr;
  QLabel* chosenDeck_ = nullptr;
};

// The clamping of the number boxes: the box's text read as a number (text that does not read as
// one counts as 0) and brought into the stored range.
qint32 ClampedDelay(const QString& text);
qint16 ClampedFrames(const QString& text);
qint32 ClampedShuffleEndTime(const QString& text);  // hundredths of a second

}  // namespace quillory
