// The print helper library (see helper_library.h): printing on Qt Print Support.
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "platform/printer.h"

namespace quillory {
namespace {

std::unique_ptr<QPrinter> OpenPrinter(const PrintTarget& target, PrintOutcome& outcome) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QPrinterInfo info = target.usePrinters ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
  if (!info.isNull()) {
    printer->setPrinterName(info.printerName());
  } else {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(target.pdfPath);
    outcome.toPdf = true;
    outcome.pdfPath = target.pdfPath;
  }
  printer->setDocName(QStringLiteral("Quillory"));
  return printer;
}

// Screen fonts are sized in pixels at 96 per inch; on paper the same size is kept in points.
QFont PaperFont(QFont font) {
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  return font;
}

PrintOutcome LinesOnPaper(const QStringList& lines, const QFont& font, const PrintTarget& target) {
  PrintOutcome outcome;
  std::unique_ptr<QPrinter> printer = OpenPrinter(target, outcome);
  QPainter painter;
  if (!painter.begin(printer.get())) return {};
  painter.setFont(PaperFont(font));
  const QFontMetrics metrics(painter.font(), printer.get());
  const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
  const int lineHeight = std::max(1, metrics.lineSpacing());
  // A line wider than the paper goes on below rather than off the edge.
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  int y = 0;
  for (const QString& line : lines) {
    const QRect needed = metrics.boundingRect(QRect(0, 0, page.width(), page.height()), kFlags, line);
    const int height = std::max(lineHeight, needed.height());
    if (y + height > page.height() && y > 0) {
      if (!printer->newPage()) return {};
      y = 0;
    }
    painter.drawText(QRect(0, y, page.width(), height), kFlags, line);
    y += height;
  }
  outcome.done = painter.end();
  return outcome;
}

PrintOutcome PictureOnPaper(const QImage& picture, const PrintTarget& target) {
  PrintOutcome outcome;
  if (picture.isNull()) return {};
  std::unique_ptr<QPrinter> printer = OpenPrinter(target, outcome);
  QPainter painter;
  if (!painter.begin(printer.get())) return {};
  // A screen pixel as the screen shows it (96 per inch), unless the page is too small for that.
  const QSize page = printer->pageLayout().paintRectPixels(printer->resolution()).size();
  const double scale = printer->resolution() / 96.0;
  QSizeF size = QSizeF(picture.size()) * scale;
  if (size.width() > page.width() || size.height() > page.height()) size.scale(QSizeF(page), Qt::KeepAspectRatio);
  painter.drawImage(QRectF(QPointF(0, 0), size), picture);
  outcome.done = painter.end();
  return outcome;
}

}  // namespace
}  // namespace quillory

extern "C" Q_DECL_EXPORT void quillory_print_text_lines(const QStringList& lines, const QFont& font,
                                                        const quillory::PrintTarget& target,
                                                        quillory::PrintOutcome& outcome) {
  outcome = quillory::LinesOnPaper(lines, font, target);
}

extern "C" Q_DECL_EXPORT void quillory_print_picture(const QImage& picture, const quillory::PrintTarget& target,
                                                     quillory::PrintOutcome& outcome) {
  outcome = quillory::PictureOnPaper(picture, target);
}
