/*
 * Checks that captions too wide for their buttons are shrunk or cut short so that they stay
 * inside. Two tests paint real widgets in white on black: a TableLabel through paint and a
 * BevelButton through grab. Each caption must leave visible pixels but keep the two outermost
 * columns on each side untouched. The third test calls FitCaption directly and checks which cases
 * shrink the font, which end in an ellipsis, and that a single-line result fits the given width
 * less 6.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "display/bevel_button.h"
#include "display/caption_fit.h"
#include "display/table_items.h"
#include "session/app_state.h"
#include "support/scripted_message_boxes.h"

namespace quillory {
namespace {

// Whether any pixel of the picture's outermost columns differs from the back colour: a caption
// that runs into the edges of its button.
bool TouchesTheSides(const QImage& picture, QRgb back, int columns) {
  // Each row is scanned at columns k and width-1-k for k below columns; with columns 2 and a width
  // of 80 those are 0, 1, 78 and 79, and the first differing pixel ends the scan.
  for (int y = 0; y < picture.height(); ++y) {
    for (int k = 0; k < columns; ++k) {
      if (picture.pixel(k, y) != back || picture.pixel(picture.width() - 1 - k, y) != back) return true;
    }
  }
  return false;
}

// Guards the edge check: a caption that drew nothing would also keep clear of the sides.
bool ShowsSomething(const QImage& picture, QRgb back) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != back) return true;
    }
  }
  return false;
}

// Captions of the shipped strip and of the settings window that are wider than their buttons.
const char16_t* const kLongCaptions[] = {u"大アルカナ一枚引き", u"ケルティッククロス・スプレッド", u"フォント調査"};

TEST(CaptionFit, ATableButtonsLongCaptionKeepsClearOfItsEdges) {
  for (const char16_t* caption : kLongCaptions) {
    TableLabel label;
    label.setFixedSize(QSize(80, 15));
    label.setOpaque(true);
    label.setBackColour(Qt::black);
    label.setForeColour(Qt::white);
    label.setCaption(QString::fromUtf16(caption));
    // The picture starts in the label's own back colour, so any pixel that is not black was drawn
    // by the caption.
    QImage picture(80, 15, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    label.paint(&painter, nullptr, nullptr);
    // Painting is ended before the pixels are read, so the result is complete.
    painter.end();
    EXPECT_TRUE(ShowsSomething(picture, qRgb(0, 0, 0))) << QString::fromUtf16(caption).toStdString();
    EXPECT_FALSE(TouchesTheSides(picture, qRgb(0, 0, 0), 2)) << QString::fromUtf16(caption).toStdString();
  }
}

TEST(CaptionFit, ABevelButtonsLongCaptionKeepsClearOfItsEdges) {
  AppState state;
  // Black back and white fore match the qRgb(0, 0, 0) that both checks below treat as empty.
  state.ButtonNormalBack = 0x000000;
  state.ButtonNormalFore = 0xFFFFFF;
  testing::ScriptedMessageBoxes messages;
  QWidget host;
  for (const char16_t* caption : kLongCaptions) {
    auto* button = new BevelButton(state, messages, QString::fromUtf16(caption), &host);
    button->setAlwaysOpaque(true);
    // At 67 pixels this button is narrower than the 80-pixel label, so the long captions are
    // squeezed harder.
    button->setGeometry(0, 0, 67, 15);
    // grab renders the widget without showing it; conversion to RGB32 makes its pixels comparable
    // with the opaque black.
    const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ShowsSomething(picture, qRgb(0, 0, 0))) << QString::fromUtf16(caption).toStdString();
    EXPECT_FALSE(TouchesTheSides(picture, qRgb(0, 0, 0), 2)) << QString::fromUtf16(caption).toStdString();
  }
}

TEST(CaptionFit, ACaptionShrinksOnlyAsFarAsItMustAndEndsInAnEllipsisBeyondThat) {
  QFont font;
  font.setPointSizeF(10);
  struct Case {
    const char* caption;
    qreal width;
    bool smaller, elided;
  };
  // "OK" fits 60 as it is; the two-line caption at 20 is neither shrunk nor cut short; "Shuffle
  // stop" at 70 only shrinks; and the long caption shrinks and is still cut short.
  for (const Case& c : {Case{"OK", 60, false, false}, Case{"Two\nlines that are long", 20, false, false},
                        Case{"Shuffle stop", 70, true, false},
                        Case{"A caption far too long for any button of this width", 70, true, true}}) {
    const QString caption = QString::fromUtf8(c.caption);
    const FittedCaption fitted = FitCaption(caption, font, c.width);
    EXPECT_EQ(fitted.font.pointSizeF() < font.pointSizeF(), c.smaller) << c.caption;
    EXPECT_EQ(fitted.text != caption, c.elided) << c.caption;
    // The width bound is checked only for single-line results, which is why the two-line case can
    // be too wide without failing.
    if (fitted.text.count(QChar('\n')) == 0) {
      // 6 pixels of margin with half a pixel of rounding slack: at width 70 the advance may be at
      // most 64.5.
      EXPECT_LE(QFontMetricsF(fitted.font).horizontalAdvance(fitted.text), c.width - 6 + 0.5) << c.caption;
    }
    if (c.elided) {
      // U+2026 is the horizontal ellipsis character.
      EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026))) << c.caption;
    }
  }
}

}  // namespace
}  // namespace quillory
