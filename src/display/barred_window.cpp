/*
 * A sub-window with a fixed back colour, no maximize button and a height range in twips, holding
 * two PictureFrame bars. The constructor only creates the bars with their pictures; a subclass
 * calls layOutBars on each resize to place them and learn the area left for its text.
 */
#include "display/barred_window.h"

#include "display/colour_value.h"
#include "platform/screen_units.h"
#include "session/app_state.h"

namespace quillory {
namespace {

constexpr int kBarHeight = 405;
constexpr int kDesignHeight = 7080;
constexpr int kMinimumHeight = 1230;
constexpr qint32 kBackColour = 0x00C0E0FF;

}  // namespace

BarredWindow::BarredWindow(const AppState& state, const QImage& upperPicture, const QImage& lowerPicture,
                           QWidget* parent)
    : SubWindow(parent) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColourFromNumber(kBackColour));
  setPalette(palette);
  setAutoFillBackground(true);
  // The state's remembered sub-window width and height are used when positive, else 10650 and
  // 7485, with kMinimumHeight and kDesignHeight as the height bounds.
  setOuterSizeRangeTwips(state.SubWindowWidth > 0 ? state.SubWindowWidth : 10650, kMinimumHeight,
                         state.SubWindowHeight > 0 ? state.SubWindowHeight : 7485, kDesignHeight);

  upperBar_ = new PictureFrame(this);
  upperBar_->setObjectName(QStringLiteral("Picture1"));
  upperBar_->setPicture(upperPicture, PictureFrame::Fit::TopLeft);
  lowerBar_ = new PictureFrame(this);
  lowerBar_->setObjectName(QStringLiteral("Picture2"));
  lowerBar_->setPicture(lowerPicture, PictureFrame::Fit::TopLeft);
}

QRect BarredWindow::layOutBars() {
  // Converted on each call, so the bars follow the screen's twip scale.
  const int barHeight = TwipsToPixels(kBarHeight);
  upperBar_->setGeometry(0, 0, width(), barHeight);
  lowerBar_->setGeometry(0, height() - barHeight, width(), barHeight);
  // A window shorter than two bars gives an empty middle area, not a negative height.
  return QRect(0, barHeight, width(), std::max(0, height() - 2 * barHeight));
}

}  // namespace quillory
