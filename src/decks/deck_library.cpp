/*
 * Lists the folders searched for open-format decks and reads them into one library.
 * DeckSearchRoots puts candidates in precedence order and drops any that resolve to a folder
 * already listed. ScanDeckLibrary then reads each deck folder through ReadOpenDeck, keeps the
 * first deck of each id and sorts the result. UserDeckRoot is the first search root, so a deck
 * installed there hides a same-id deck elsewhere.
 */
#include "decks/deck_library.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace quillory {

namespace {

// $XDG_DATA_HOME when it is an absolute path (relative ones are to be ignored), else ~/.local/share.
QString DataHome() {
  const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
  if (!configured.isEmpty() && QDir::isAbsolutePath(configured)) return QDir::cleanPath(configured);
  return QDir::homePath() + QStringLiteral("/.local/share");
}

QStringList DataDirs() {
  QString configured = qEnvironmentVariable("XDG_DATA_DIRS");
  // When the variable is unset or empty the standard pair is used; empty and relative entries are
  // dropped, so "/a::/b:rel" gives /a and /b.
  if (configured.isEmpty()) configured = QStringLiteral("/usr/local/share:/usr/share");
  QStringList dirs;
  for (const QString& dir : configured.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(dir)) dirs.append(QDir::cleanPath(dir));
  return dirs;
}

const QString& DecksBelow() {
  static const QString path = QStringLiteral("/tarot/decks");
  return path;
}

}  // namespace

QStringList DeckSearchRoots(const QStringList& shippedRoots) {
  QStringList candidates;
  candidates.append(DataHome() + DecksBelow());
  for (const QString& dir : DataDirs()) candidates.append(dir + DecksBelow());
  // Sandboxed tarot programs keep their own library; users link it with ours.
  const QDir sandboxes(QDir::homePath() + QStringLiteral("/.var/app"));
  for (const QString& app : sandboxes.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    candidates.append(sandboxes.absoluteFilePath(app) + QStringLiteral("/data") + DecksBelow());
  for (const QString& root : shippedRoots) candidates.append(QDir(root).absolutePath());

  QStringList roots;
  QSet<QString> seen;
  for (const QString& candidate : candidates) {
    // canonicalFilePath is empty for a path that does not exist, so such a candidate is compared
    // by its cleaned text instead. The kept root is the cleaned path as given, not the resolved
    // one.
    const QString canonical = QFileInfo(candidate).canonicalFilePath();
    const QString key = canonical.isEmpty() ? QDir::cleanPath(candidate) : canonical;
    if (seen.contains(key)) continue;
    seen.insert(key);
    roots.append(QDir::cleanPath(candidate));
  }
  return roots;
}

QString UserDeckRoot() { return DataHome() + DecksBelow(); }

const OpenDeck* DeckLibrary::find(const QString& id) const {
  for (const OpenDeck& deck : decks)
    if (deck.id == id) return &deck;
  return nullptr;
}

DeckLibrary ScanDeckLibrary(const QStringList& roots) {
  DeckLibrary library;
  QSet<QString> ids;
  for (const QString& root : roots) {
    const QDir dir(root);
    if (!dir.exists()) continue;
    // Hidden folders are skipped: an install in progress unpacks into one.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      const QString folder = dir.absoluteFilePath(name);
      const QFileInfo toml(folder + QStringLiteral("/deck.toml"));
      // A dangling deck.toml link still counts, so the folder is reported as an error rather than
      // silently passed over.
      if (!toml.exists() && !toml.isSymLink()) continue;
      OpenDeckRead read = ReadOpenDeck(folder);
      if (!read.deck) {
        library.errors.append(QDir::toNativeSeparators(folder) + QStringLiteral(": ") + read.error);
        continue;
      }
      // Roots come in precedence order, so a later copy of an id is dropped without an error.
      if (ids.contains(read.deck->id)) continue;
      ids.insert(read.deck->id);
      library.decks.append(std::move(*read.deck));
    }
  }
  QCollator collator;
  // Numeric mode puts "deck 2" before "Deck 10"; equal names fall back to the id, so the order
  // does not depend on scan order.
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(library.decks.begin(), library.decks.end(), [&collator](const OpenDeck& a, const OpenDeck& b) {
    const int order = collator.compare(a.name, b.name);
    return order != 0 ? order < 0 : a.id < b.id;
  });
  return library;
}

}  // namespace quillory
