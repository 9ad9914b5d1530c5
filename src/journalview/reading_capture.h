#pragma once

#include <QDateTime>
#include <QImage>

#include "journal/journal_reading.h"

namespace quillory {

class AppContext;

// The newest reading of the history as the journal keeps it: its cards with the names and meanings
// they have now, the result text as composed, the spread's slot, the image set and the table's
// picture (PNG; none for a null picture).
JournalReading CaptureReading(const AppContext& context, const QImage& table, const QDateTime& now);

// The picture as PNG bytes; empty for a null picture.
QByteArray PngBytes(const QImage& picture);

}  // namespace quillory
