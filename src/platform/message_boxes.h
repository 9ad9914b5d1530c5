#pragma once

#include <QString>

#include "platform/file_report.h"

namespace quillory {

// The answer to a question about changes not yet saved.
enum class SaveAnswer { Save, Discard, Cancel };

// Every message of the program is a box captioned with the program's title; this interface lets
// tests read what would have been shown and answer questions as scripted.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // A box with an OK button.
  virtual void inform(const QString& text) = 0;
  // A box with Yes and No; true for Yes. defaultYes picks the button Enter presses.
  virtual bool confirm(const QString& text, bool defaultYes) = 0;
  // A box with "保存", "保存しない" and "キャンセル"; Enter saves. Boxes without the third button
  // answer through confirm.
  virtual SaveAnswer askToSave(const QString& text) {
    return confirm(text, true) ? SaveAnswer::Save : SaveAnswer::Discard;
  }

  // What a file reader or writer reported, when it has something to tell (they never show
  // anything themselves). The report's outcome is handed back, so a call can be wrapped whole.
  void tell(const QString& message) {
    if (!message.isEmpty()) inform(message);
  }
  bool tell(const FileReport& report) {
    tell(report.message);
    return report.ok;
  }
  template <class Status>
  Status tell(const StatusReport<Status>& report) {
    tell(report.message);
    return report.status;
  }
};

// "内部関数 " + name + " でエラーが発生しました。"
void ShowInternalError(MessageBoxes& messages, const QString& routineName);

}  // namespace quillory
