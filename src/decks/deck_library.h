#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "decks/open_deck.h"

namespace quillory {

// Where open-format decks are looked for, in order of precedence: $XDG_DATA_HOME/tarot/decks
// (~/.local/share/tarot/decks), each $XDG_DATA_DIRS folder's tarot/decks (/usr/local/share,
// /usr/share), ~/.var/app/*/data/tarot/decks, then the program's own shipped decks.
QStringList DeckSearchRoots(const QStringList& shippedRoots);

// The folder new decks are installed into: $XDG_DATA_HOME/tarot/decks.
QString UserDeckRoot();

// Every deck below the roots: each subfolder with a deck.toml. A deck id found twice is taken from
// the first root; a folder that does not read is listed in errors and skipped.
struct DeckLibrary {
  QList<OpenDeck> decks;  // sorted by name
  QStringList errors;
  const OpenDeck* find(const QString& id) const;
};

DeckLibrary ScanDeckLibrary(const QStringList& roots);

}  // namespace quillory
