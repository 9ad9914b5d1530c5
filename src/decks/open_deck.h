#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quillory {

// A deck in the open tarot deck format, as read from its folder: deck.toml, the face folders
// (h750/, h1200/, h2400/ rasters, scalable/ SVG) and names/<lang>.toml. Every path it holds was
// checked to lie inside the folder and to be a regular file within the media size bound.
struct OpenDeck {
  QString folder;  // absolute, without a trailing separator
  QString id;
  QString name;
  QString version;
  QString author;
  QString license;
  QString attribution;
  QString description;
  double aspectRatio = 11.0 / 19.0;  // width / height

  // The files of each card 1-78 (index card - 1) the deck has, after [remap_major_arcana] and
  // [deck.excluded_cards]; a card without any is missing (and drawn from a classic set instead).
  struct FaceFiles {
    // Raster files by folder height, ascending (750, 1200, 2400).
    QList<QPair<int, QString>> rasters;
    QString scalable;  // an SVG file, or empty
    bool present() const { return !rasters.isEmpty() || !scalable.isEmpty(); }
  };
  std::array<FaceFiles, 78> faces;
  // The default back (empty when the deck names none that exists) and its alt text.
  QString backFile;
  QString backAltText;

  // Names and alt texts by language ("en", "ja", …) and card 1-78 (index card - 1); a language
  // whose file is missing or unreadable is absent.
  QHash<QString, std::array<QString, 78>> names;
  QHash<QString, std::array<QString, 78>> altTexts;

  // Cards 1-78 the deck lacks, ascending.
  QList<int> missingCards() const;
  // The name / alt text of a card in the first language of `languages` that has one; empty when
  // none does.
  QString cardName(int card, const QStringList& languages) const;
  QString cardAltText(int card, const QStringList& languages) const;
};

// What reading a deck folder gave: the deck, or an error that names the file (and line, for a
// TOML error) and why the deck is skipped.
struct OpenDeckRead {
  std::optional<OpenDeck> deck;
  QString error;
};

OpenDeckRead ReadOpenDeck(const QString& folder);

// The path of `relative` inside `folder` when it stays inside it: no absolute path, no "..", no
// symbolic link on the way that leads out, and the result a regular file of at most
// kMaxMediaFileBytes. Empty otherwise.
QString ResolveInsideDeck(const QString& folder, const QString& relative);

}  // namespace quillory
