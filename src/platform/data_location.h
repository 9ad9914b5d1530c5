#pragma once

#include <QString>
#include <QStringList>

namespace quillory {

// Where the program keeps the data it reads and writes (AppDir), and the read-only tree of defaults
// that seeds it.
struct DataLocation {
  QString dataDir;      // with a trailing separator
  QString defaultsDir;  // with a trailing separator; empty when the program runs portable
  bool portable = false;
};

// The folder names a data tree is made of, in the letter case the program writes them.
const QStringList& DataTreeFolders();

// The path of the entry of `folder` named `name` in any letter case, found as every lookup of the
// program finds it; empty when there is none.
QString FindEntryAnyCase(const QString& folder, const QString& name);

// Run from a folder that holds a writable DATA folder (any letter case), the program keeps its data
// there (portable). Otherwise the data lives in userDataDir, seeded from the program folder's own
// tree when it has one (a read-only copy) or else from installedDefaults.
DataLocation ChooseDataLocation(const QString& programDir, const QString& installedDefaults,
                                const QString& userDataDir);

struct SeedOutcome {
  QStringList copied;  // the folders copied
  QString failure;     // what could not be copied; empty on success
};

// Copies each folder of the defaults tree that the data folder lacks in every letter case. A folder
// the data folder already has is the user's (perhaps brought from Windows) and is left untouched,
// so a spread the user deleted does not come back.
SeedOutcome SeedDataFolder(const QString& defaultsDir, const QString& dataDir);

// The per-user data folder: Qt's application data location for "Quillory".
QString UserDataFolder();

// The installed defaults tree, found from the running executable's folder.
QString InstalledDefaultsFolder(const QString& programDir);

}  // namespace quillory
