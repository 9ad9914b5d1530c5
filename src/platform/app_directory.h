#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace quillory {

class MessageBoxes;

// The folder that holds DATA, RUNE, PICT and WAV. Relative names may use "\" or "/" and any letter
// case: data copied from Windows often arrives as "data/sp1.dat" or "Pict/Card_P/card_p01.gif".
class AppDirectory {
 public:
  explicit AppDirectory(QString root);

  // The folder with a trailing separator (AppDir).
  const QString& root() const { return root_; }

  // The path of an existing file or folder whose name matches in any letter case; where nothing
  // matches, the name as given (for files about to be created).
  QString path(QStringView relative) const;

 private:
  // A folder's entries for the search in any letter case. A listing is kept while the folder is
  // unchanged, so looking for a missing picture again does not read the folder again.
  QStringList entriesOf(const QString& folder) const;

  struct Listing {
    QDateTime modified;
    QStringList entries;
  };
  QString root_;
  mutable QHash<QString, Listing> listings_;
};

// MYPATH: the running program's own folder with a trailing separator; on failure the internal
// error message and empty text.
QString ProgramDirectory(MessageBoxes& messages);

// Adds the trailing separator unless the folder already ends in one (only "/" itself does).
QString WithTrailingSeparator(const QString& folder);

}  // namespace quillory
