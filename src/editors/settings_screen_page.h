#pragma once

#include <QColor>
#include <QWidget>

#include <array>

#include "datafiles/settings_file.h"
#include "display/control_look.h"

class QLabel;
class QListWidget;

namespace quillory {

struct AppState;
class BevelButton;
class ClickLabel;
class MessageBoxes;

inline constexpr int kColourItems = 29;
inline constexpr int kFontItems = 18;
inline constexpr int kSwatches = 48;

// The swatch colours, 0x00BBGGRR.
qint32 SwatchColour(int i);

// Picture3: the background of a colour sample with the sample line across it. Drawing mode 6
// inverts what lies below the line; any other draws it in its colour.
class ColourSampleBox : public QWidget {
 public:
  explicit ColourSampleBox(QWidget* parent) : QWidget(parent) {}

  void setSample(QColor background, QColor line, int lineMode);
  QColor background() const { return background_; }
  QColor lineColour() const { return line_; }
  int lineMode() const { return lineMode_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor background_ = Qt::black;
  QColor line_ = Qt::black;
  int lineMode_ = 13;
};

// The screen page of the settings window, "画面設定": the colours of the table's text groups, the
// line colour and drawing mode, and the font of every text group. Its choices stay in its working
// copies until the window stores them.
class SettingsScreenPage : public FramedWindow {
  Q_OBJECT

 public:
  SettingsScreenPage(const AppState& state, MessageBoxes& messages, QWidget* parent = nullptr);

  // The working copies from the settings, the lists filled, the "反転色" look from the mode.
  void fill(const Settings& settings);
  // The colours, the line drawing mode and font entries 0-17 into the settings.
  void store(Settings& settings) const;
  // The frames of the lists, the sample, the font boxes and the font buttons.
  void drawFrames();

  void chooseColourItem(int k);
  void clickSwatch(int i);
  void toggleTransparent();
  void toggleInvert();
  void chooseFontItem(int k);
  void chooseFont(const QString& name);
  void sizeUp();
  void sizeDown();
  void surveyFonts();

  int currentColourItem() const { return currentColourItem_; }
  int currentFontItem() const { return currentFontItem_; }
  const Settings& workingColours() const { return colours_; }
  const QString& workingFontName(int k) const { return fontNames_.at(k); }
  float workingFontSize(int k) const { return fontSizes_.at(k); }

  QListWidget* colourList() const { return colourList_; }
  QListWidget* fontList() const { return fontList_; }
  QListWidget* installedFonts() const { return installedFonts_; }
  ClickLabel* swatch(int i) const { return swatches_.at(i); }
  ColourSampleBox* sampleBox() const { return sampleBox_; }
  QLabel* sampleText() const { return sampleText_; }
  ClickLabel* transparentToggle() const { return transparent_; }
  ClickLabel* invertToggle() const { return invert_; }
  QLabel* currentFontLabel() const { return currentFontLabel_; }
  QLabel* sizeLabel() const { return sizeLabel_; }
  QLabel* fontSample() const { return fontSample_; }
  BevelButton* upButton() const { return up_; }
  BevelButton* downButton() const { return down_; }
  BevelButton* surveyButton() const { return survey_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The lists at their places, each as tall as a whole number of its rows in the font it shows now.
  void fitListsToRows();
  void showSample();
  void showTransparentToggle(bool opaque);
  void showInvertToggle();
  void setSampleFont(const QFont& font);
  void changeSize(double step);

  const AppState& state_;
  MessageBoxes& messages_;
  Settings colours_;
  std::array<QString, kFontItems> fontNames_;
  std::array<float, kFontItems> fontSizes_{};
  int currentColourItem_ = -1;
  int currentFontItem_ = -1;

  QListWidget* colourList_ = nullptr;
  QListWidget* fontList_ = nullptr;
  QListWidget* installedFonts_ = nullptr;
  std::array<ClickLabel*, kSwatches> swatches_{};
  std::array<QLabel*, 4> headings_{};
  ColourSampleBox* sampleBox_ = nullptr;
  QLabel* sampleText_ = nullptr;
  ClickLabel* transparent_ = nullptr;
  ClickLabel* invert_ = nullptr;
  QLabel* currentFontLabel_ = nullptr;
  QLabel* sizeLabel_ = nullptr;
  QLabel* fontSample_ = nullptr;
  BevelButton* up_ = nullptr;
  BevelButton* down_ = nullptr;
  BevelButton* survey_ = nullptr;
};

}  // namespace quillory
