#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

namespace quillory {

// Where a print went. With no default printer (or printers not wanted) the pages go into the PDF
// file named by the caller instead. Printing is done by the print helper library
// (helper_library.h); without it nothing is printed and done stays false.
struct PrintOutcome {
  bool done = false;
  bool toPdf = false;
  QString pdfPath;
};

struct PrintTarget {
  QString pdfPath;          // used when there is no printer
  bool usePrinters = true;  // false: always the PDF file
};

// One printer line per entry in the font, continuing on a new page when a page is full.
PrintOutcome PrintTextLines(const QStringList& lines, const QFont& font, const PrintTarget& target);

// The picture at the top left of a page, made smaller to fit when it is wider or taller than it.
PrintOutcome PrintPicture(const QImage& picture, const PrintTarget& target);

}  // namespace quillory
