#pragma once

#include <QFont>
#include <QString>

namespace quillory {

struct FittedCaption {
  QFont font;
  QString text;
};

// A one-line caption on a button of fixed width keeps a little room at both ends: one longer than
// that is drawn in a smaller font, down to a readable limit, and what still does not fit ends in
// "…". A caption that fits, or one of several lines, is left as it is.
FittedCaption FitCaption(const QString& text, const QFont& font, qreal width);

}  // namespace quillory
