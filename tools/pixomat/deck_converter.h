#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillory::pixomat {

struct ConvertResult {
  QStringList written;   // paths relative to the output folder
  QList<int> converted;  // card numbers whose four pictures were written, ascending
  QList<int> missing;    // card numbers 1-79 that got no picture, ascending
  QStringList skipped;   // source files or map lines not used, each with the reason
  QString error;         // set when the conversion could not start at all

  bool ok() const { return error.isEmpty() && !converted.isEmpty(); }
};

// A user's own deck into image set 1-5: each upright picture in sourceDir (any format Qt reads,
// named by its card number, "1.png", "01.jpg", "79.png" for the back) or listed in mapFile
// (lines "number filename", # for comments, file names relative to sourceDir) is scaled to the
// card size and written as its four orientations below outputDir/PICT.
ConvertResult ConvertDeck(const QString& sourceDir, const QString& outputDir, int imageSet,
                          const QString& mapFile = QString());

}  // namespace quillory::pixomat
