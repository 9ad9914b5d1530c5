#pragma once

#include <QString>

namespace quillory {

// Bringing a deck into the user's deck folder from a zip file or a folder in the open format.
struct DeckInstallLimits {
  int maxEntries = 2000;
  qint64 maxUnpackedBytes = qint64(1) << 30;
};

enum class DeckInstallStatus { Installed, AlreadyInstalled, Refused, Failed };

struct DeckInstallResult {
  DeckInstallStatus status = DeckInstallStatus::Failed;
  QString deckId;
  QString deckName;
  QString folder;   // where it is (or would be) installed
  QString message;  // for Refused and Failed: what was wrong, naming the entry or file
};

// Installs the deck in `source` (a .zip, or a folder holding deck.toml at its root or in its one
// subfolder) into `deckRoot`/<id>/. A zip is taken only when every entry stays inside the target
// (no "..", no absolute name, no symbolic link) and within the limits; everything is unpacked into a
// temporary folder beside the target, read back as a deck, and renamed into place when complete.
// A deck with the same id already there gives AlreadyInstalled unless `replace` is set.
DeckInstallResult InstallDeck(const QString& source, const QString& deckRoot, bool replace,
                              const DeckInstallLimits& limits = {});

}  // namespace quillory
