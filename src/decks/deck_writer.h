#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace quillory {

// A deck to be written in the open format. Faces come from a callback so a large deck is never
// held whole in memory.
struct DeckToWrite {
  QString id;
  QString name;
  QString version = QStringLiteral("1.0");
  QString author;
  QString license;
  QString attribution;
  QString description;
  // Card names and alt texts in one language, card 1-78 (index card - 1); empty entries are left out.
  QString language = QStringLiteral("ja");
  std::array<QString, 78> names;
  std::array<QString, 78> altTexts;
  // Raster faces: the upright face of card 1-78, or of the back for card 79; a null image leaves
  // that card out. Written as PNG into h<rasterHeight>/ (scaled to that height when taller).
  std::function<QImage(int card)> rasterFace;
  int rasterHeight = 1200;
  // SVG faces instead of (or beside) the rasters: the SVG document of card 1-78 or the back (79);
  // empty leaves it out. Written into scalable/.
  std::function<QByteArray(int card)> svgFace;
};

struct DeckWriteResult {
  QStringList written;  // paths relative to the deck folder
  QString error;        // set when the deck could not be written; nothing is left behind then
};

// Writes the deck into `folder` (created; it must not exist yet): deck.toml, names/<language>.toml,
// the faces and the back (card_backs/default.png or .svg). Written beside and renamed into place, so
// a failure leaves no half deck.
DeckWriteResult WriteOpenDeck(const DeckToWrite& deck, const QString& folder);

}  // namespace quillory
