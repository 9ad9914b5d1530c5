#pragma once

#include <QString>
#include <QTextStream>

namespace quillory::qdata {

struct ImportRequest {
  QString source;        // the Windows program's folder, holding DATA, RUNE, PICT and WAV in any letter case
  QString dataFolder;    // the data folder the program reads
  QString defaultsDir;   // the installed defaults: a file still equal to its default is not the user's
  bool replace = false;  // replace the user's own files too
};

// Copies the four data folders of a Windows installation into the data folder. A file already
// there is kept unless it is still the installed default (or --replace was given); names are matched
// in any letter case, so "data/sp1.dat" goes over "DATA/SP1.DAT" instead of beside it. Only plain
// names, real folders and regular files within the size limits are taken; links, devices, pipes,
// names holding a path and names that differ only in letter case are listed and left. Then every
// data file of the data folder is read as the program reads it and what was found is reported.
// Returns the exit code: 0, or 1 when a file could not be copied or read or was left.
int ImportWindowsData(const ImportRequest& request, QTextStream& out, QTextStream& err);

// Reads every settings, card, spread, log, picture and sound file of a data folder and reports on
// out; problems go to err. Returns the number of files that could not be read.
int SurveyDataFolder(const QString& dataFolder, QTextStream& out, QTextStream& err);

}  // namespace quillory::qdata
