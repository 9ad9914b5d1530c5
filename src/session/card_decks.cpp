/*
 * Keeps the open-format deck the user chose and the decks shipped for the classic sets. Each
 * shipped deck is loaded on first use from the first root that holds a readable one, and the
 * result is kept even when none is found. classicPictureIsShipped says whether a picture in the
 * data folder matches the fingerprint that set's shipped deck lists. It caches each file's MD5 by
 * modified time and size. Choosing a deck or new roots empties decoded_.
 */
#include "session/card_decks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "decks/deck_library.h"

namespace quillory {

// Classic set 0 gives "quillory-set-1": folder numbers are one above set indexes.
QString ShippedDeckId(int classicSet) { return QStringLiteral("quillory-set-%1").arg(classicSet + 1); }

void CardDecks::choose(std::optional<OpenDeck> deck) {
  chosen_ = deck ? std::make_shared<const OpenDeck>(std::move(*deck)) : nullptr;
  decoded_.clear();
}

void CardDecks::setShippedRoots(const QStringList& roots) {
  shippedRoots_ = roots;
  shipped_ = {};
  decoded_.clear();
}

QStringList CardDecks::searchRoots() const { return DeckSearchRoots(shippedRoots_); }

std::shared_ptr<const OpenDeck> CardDecks::shippedSharedForSet(int classicSet) {
  if (classicSet < 0 || classicSet >= int(shipped_.size())) return nullptr;
  std::optional<std::shared_ptr<const OpenDeck>>& slot = shipped_[size_t(classicSet)];
  // The slot gets an empty value before the search, so a set with no deck in any root is not
  // searched again until the roots change.
  if (!slot) {
    slot.emplace();
    for (const QString& root : shippedRoots_) {
      const QString folder = QDir(root).filePath(ShippedDeckId(classicSet));
      if (!QFileInfo(folder).isDir()) continue;
      OpenDeckRead read = ReadOpenDeck(folder);
      if (read.deck) {
        *slot = std::make_shared<const OpenDeck>(std::move(*read.deck));
        break;
      }
    }
  }
  return *slot;
}

bool CardDecks::classicPictureIsShipped(int classicSet, const QString& dataFolder, const QString& relativePath) {
  const OpenDeck* deck = shippedDeckForSet(classicSet);
  if (deck == nullptr) return false;
  std::optional<QHash<QString, QByteArray>>& expected = shippedFingerprints_[size_t(classicSet)];
  if (!expected) {
    expected.emplace();
    // Each line of the list is a path and a hex digest separated by one space; lines with any
    // other field count are skipped.
    const QString list = ResolveInsideDeck(deck->folder, QLatin1String(kClassicFingerprintsFile));
    QFile file(list);
    if (!list.isEmpty() && file.open(QIODevice::ReadOnly)) {
      for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() == 2) expected->insert(QString::fromUtf8(fields[0]), QByteArray::fromHex(fields[1]));
      }
    }
  }
  // The path is looked up in upper case, so only upper-case keys in the list can match.
  const auto wanted = expected->constFind(relativePath.toUpper());
  if (wanted == expected->constEnd()) return false;

  const QString path = QDir(dataFolder).filePath(relativePath);
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  Fingerprint& known = fingerprints_[path];
  // The file is hashed again only when its modified time or size changed. Files over 4 MiB or that
  // cannot be read keep an empty digest.
  if (known.modified != info.lastModified() || known.size != info.size()) {
    QFile file(path);
    QCryptographicHash md5(QCryptographicHash::Md5);
    known = Fingerprint{info.lastModified(), info.size(), {}};
    if (info.size() <= 4 * 1024 * 1024 && file.open(QIODevice::ReadOnly) && md5.addData(&file))
      known.md5 = md5.result();
  }
  // An empty digest never matches, so unhashed files count as not shipped.
  return !known.md5.isEmpty() && known.md5 == *wanted;
}

}  // namespace quillory
