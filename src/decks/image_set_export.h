#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace quillory {

struct OpenDeck;

// What an exported deck is called and says of itself, with the card names and the 共通 texts its alt
// texts come from, card 1-78 (index card - 1); empty entries are left out of the deck.
struct ExportedDeckInfo {
  QString id;
  QString name;
  QString author;
  QString license;
  QString attribution;
  QString description;
  std::array<QString, 78> names;
  std::array<QString, 78> commonTexts;
};

struct ImageSetExportResult {
  QStringList written;      // paths relative to the deck folder
  QList<int> missingCards;  // cards 1-78, and 79 for the back, that got no picture
  QString error;            // set when no deck was written; nothing is left behind then
  bool ok() const { return error.isEmpty(); }
};

// The alt text of a card from its 共通 text, which begins by telling what the picture shows: the
// first sentence (up to the first "。"), its lines joined, trimmed.
QString AltTextFromCommonText(const QString& commonText);

// Writes classic image set 0-4 of the data folder `dataFolder` (folder names in any letter case) as an
// open-format deck into `folder`, which must not exist yet. Each card's upright picture is the one the
// program shows: of PICT/<folder>/CARD_Pnn.GIF, .JPG and .BMP the last that loads; card 79 is the back.
// The pictures keep their own size, as PNG in the raster folder of the smallest height that holds
// the tallest of them (h750 for the shipped 80 × 134 sets).
ImageSetExportResult ExportClassicImageSet(const QString& dataFolder, int imageSet, const ExportedDeckInfo& info,
                                           const QString& folder);

// Writes an open-format deck again under `info`'s identity into `folder`: its rasters decoded at the
// deck's largest raster height (never larger than they are), its SVG faces copied as they are. Names
// come from `info`, else from the deck's Japanese names; alt texts from the deck's Japanese alt texts,
// else from `info`'s 共通 texts.
ImageSetExportResult ExportOpenDeck(const OpenDeck& deck, const ExportedDeckInfo& info, const QString& folder);

}  // namespace quillory
