#pragma once

#include <QByteArray>
#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "datafiles/picture_paths.h"
#include "decks/open_deck.h"

namespace quillory {

// The open-format deck the cards are drawn from when the reader chose one (the classic set that
// TAROT.DAT names fills in the cards it lacks), and the decks shipped with the program, which draw
// the classic sets sharp at any size.
class CardDecks {
 public:
  const OpenDeck* chosen() const { return chosen_.get(); }
  // Shared, so a picture being decoded on another thread keeps its deck while the choice changes.
  std::shared_ptr<const OpenDeck> chosenShared() const { return chosen_; }
  void choose(std::optional<OpenDeck> deck);

  // The folders that hold the shipped decks: DECKS of the data folder and of the installed tree.
  void setShippedRoots(const QStringList& roots);
  const QStringList& shippedRoots() const { return shippedRoots_; }
  // Every folder decks are looked for in, the shipped ones last.
  QStringList searchRoots() const;

  // The shipped deck drawn from the same painting as classic set 0-4, read when first asked for;
  // null when it is not installed or does not read.
  const OpenDeck* shippedDeckForSet(int classicSet) { return shippedSharedForSet(classicSet).get(); }
  std::shared_ptr<const OpenDeck> shippedSharedForSet(int classicSet);

  // Whether the classic picture at `path` (relative to the data folder, as the image set names it)
  // is still the one the shipped deck of classic set 0-4 was drawn with, so the deck may stand in
  // for it; a picture the user replaced or edited is theirs and is shown as it is.
  bool classicPictureIsShipped(int classicSet, const QString& dataFolder, const QString& relativePath);

  // The size a card of the classic set takes on the table (upright), which every deck's cards take
  // too so spreads lie as designed.
  QSize classicCardSize() const { return classicCardSize_; }
  void setClassicCardSize(QSize size) {
    if (!size.isEmpty()) classicCardSize_ = size;
  }

  // Faces and backs decoded at the size they were last drawn, so a card shown again is not decoded
  // again. Keyed by deck, card, orientation and device size.
  QCache<QString, QPixmap>& decodedFaces() { return decoded_; }

 private:
  std::shared_ptr<const OpenDeck> chosen_;
  QStringList shippedRoots_;
  // Each read once: empty until asked for, then the deck or null.
  std::array<std::optional<std::shared_ptr<const OpenDeck>>, 5> shipped_;
  // Per shipped deck: the fingerprints of the classic pictures it was drawn beside, by upper-case path.
  std::array<std::optional<QHash<QString, QByteArray>>, 5> shippedFingerprints_;
  struct Fingerprint {
    QDateTime modified;
    qint64 size = -1;
    QByteArray md5;
  };
  std::map<QString, Fingerprint> fingerprints_;
  QSize classicCardSize_{80, 134};
  // About 200 table cards at scale 2 or a few dozen large views.
  QCache<QString, QPixmap> decoded_{48 << 20};
};

// The id of the shipped deck that draws classic set 0-4.
QString ShippedDeckId(int classicSet);

}  // namespace quillory
