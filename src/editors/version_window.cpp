/*
 * Builds the version window: an icon, the version lines, an OK button that closes the window, and
 * a sunken separator line. VersionText supplies the lines with CR LF endings, and the constructor
 * strips them for display. The icon is the application's window icon, or a drawn card when none
 * with a size is set.
 */
#include "editors/version_window.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "display/bevel_button.h"
#include "platform/screen_units.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Sizes are in twips; kSeparatorTop is the separator's top in the client area.
constexpr int kWidth = 6555;
constexpr int kHeight = 3615;
constexpr int kSeparatorTop = 2280;

// The program's icon; a drawn card with a star where the application has none.
QPixmap ProgramIcon(int size) {
  const QIcon icon = QApplication::windowIcon();
  // An icon is used only if it reports at least one size; otherwise a purple card with a gold
  // five-pointed star is drawn at the requested size.
  if (!icon.isNull() && !icon.availableSizes().isEmpty()) return icon.pixmap(size, size);
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF card(size * 0.2, size * 0.06, size * 0.6, size * 0.88);
  painter.setPen(QPen(QColor(0x40, 0x20, 0x60), 1.5));
  painter.setBrush(QColor(0x60, 0x30, 0x90));
  painter.drawRoundedRect(card, 3, 3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xF0, 0xD0, 0x40));
  QPainterPath star;
  const QPointF centre = card.center();
  const double outer = size * 0.22;
  const double inner = outer * 0.42;
  // Ten vertices alternate between the outer and inner radius every 36 degrees, starting straight
  // up at -90 degrees, which traces five points and five notches.
  for (int k = 0; k < 10; ++k) {
    const double radius = k % 2 == 0 ? outer : inner;
    const double angle = -M_PI / 2 + k * M_PI / 5;
    const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (k == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  painter.drawPath(star);
  return picture;
}

}  // namespace

QString VersionText() {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral("Quillory") + crlf + QStringLiteral("11,DEC,2001") + crlf +
         QStringLiteral("Release Version 1.42") + crlf + QStringLiteral("For use in Japan only.") + crlf;
}

VersionWindow::VersionWindow(AppContext& context, QWidget* parent) : SubWindow(parent), context_(context) {
  setObjectName(QStringLiteral("ABT_P"));
  setWindowTitle(QStringLiteral("バージョン情報"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setOuterSizeTwips(kWidth, kHeight);

  icon_ = new QLabel(this);
  icon_->setTextFormat(Qt::PlainText);
  icon_->setObjectName(QStringLiteral("Image1"));
  PlaceTwips(icon_, 240, 180, 480, 480);
  // The icon is rendered at the label's pixel width, which is 480 twips converted.
  icon_->setPixmap(ProgramIcon(icon_->width()));

  text_ = new QLabel(this);
  text_->setTextFormat(Qt::PlainText);
  text_->setObjectName(QStringLiteral("Label1"));
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(text_, 1050, 240, 4215, 1905);
  // The label breaks lines at LF; the CRs belong to the stored text only.
  text_->setText(VersionText().remove(QLatin1Char('\r')).chopped(1));
  // The four lines keep their classic words; the version of this build (its package's) is beside them.
  text_->setToolTip(tr("この版: Quillory %1").arg(QStringLiteral(QUILLORY_VERSION)));

  // The OK button keeps an opaque face and closes the window when clicked.
  ok_ = new BevelButton(context_.state, context_.messages, QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("Label2"));
  ok_->setFrameHost(this, BevelButton::Host::Window);
  ok_->setAlwaysOpaque(true);
  PlaceTwips(ok_, 5370, 180, 885, 225);
  connect(ok_, &BevelButton::clicked, this, &QWidget::close);

  applyFonts();

  // The separator runs the client area's full width as a sunken line.
  DrawWindowFrame(context_.messages, this, QRect(0, kSeparatorTop, PixelsToTwips(width()), 15), FrameState::Sunken,
                  false);
  // The button's raised frame is drawn after the separator.
  ok_->drawFrame(FrameState::Raised);
  centreOnScreen();
}

void VersionWindow::applyFonts() {
  // Only the text label and the button take setting font 0; the icon label shows a picture only.
  ApplySettingFont(context_.settings, 0, text_);
  ApplySettingFont(context_.settings, 0, ok_);
}

// Unlike the spread list, opening sets no state flag.
void VersionWindow::open() { show(); }

}  // namespace quillory
