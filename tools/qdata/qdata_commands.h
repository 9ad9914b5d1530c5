#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "platform/message_boxes.h"

namespace quillory::qdata {

// The program's write-error boxes become lines on the error stream: nobody is there to click OK.
class StreamMessageBoxes final : public MessageBoxes {
 public:
  explicit StreamMessageBoxes(QTextStream& err) : err_(err) {}
  void inform(const QString& text) override;
  bool confirm(const QString& text, bool defaultYes) override;

 private:
  QTextStream& err_;
};

// The whole command line of quillory-data after the program name:
//   compile SOURCE.spread OUT.DAT | compile-all SPREADDIR OUTDIR/DATA | dump SPn.DAT |
//   fields FILE | cards TAROT.txt RUNE.txt OUTDIR | settings SETTINGS.txt OUTDIR |
//   import ... | check ... | journal import|list|show|export|stats ...
// Results go to out, problems to err; returns the exit code, 0 or 1.
int RunQdata(const QStringList& args, QTextStream& out, QTextStream& err);

// Field text on one line: CR and LF shown as \r and \n.
QString VisibleFieldText(const QString& field);

}  // namespace quillory::qdata
