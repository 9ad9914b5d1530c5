#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include "datafiles/settings_file.h"
#include "source_text.h"

namespace quillory::qdata {

// The settings source (assets/settings/TAROT.txt): "Member = value" lines naming members of
// Settings, arrays with an index ("FontNames[3] = ＭＳ Ｐ明朝"), colour groups by part
// ("LabelColours.Fore = 16777215"); # starts a comment line. Values are the members' own:
// colours as decimal 0x00BBGGRR, styles 0 or 1, ShuffleEndTime in hundredths of a second as the
// member holds it. Texts may write a line break as \n. An empty value is empty text or 0.
// TarotCaptionsIncomplete and RuneCaptionsIncomplete are not in the file (the reader works them
// out), so they are not members here.

enum class SettingsValueKind { Text, Colour, Style, Integer, Single };

struct SettingsMemberInfo {
  QString name;  // "FontNames", "LabelColours.Fore"
  bool indexed = false;
  int firstIndex = 0;
  int lastIndex = 0;
  SettingsValueKind kind = SettingsValueKind::Text;
  qint64 low = 0;  // numbers: the values accepted
  qint64 high = 0;
};

// Every settable member, in file order.
QList<SettingsMemberInfo> SettingsMembers();

// What ReadSettings gives for a file that holds only its version: zero and empty, and the reader's
// defaults where it has them.
Settings SettingsOfEmptyFile();

struct SettingsSourceResult {
  SourceErrors errors;
  SourceErrors warnings;
};

// Applies the source's lines to settings; on errors settings may be partly changed.
SettingsSourceResult ApplySettingsSource(QStringView source, Settings& settings);

}  // namespace quillory::qdata
