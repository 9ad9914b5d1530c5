#pragma once

#include <QString>
#include <QStringList>

#include <deque>

#include "platform/message_boxes.h"

namespace quillory::testing {

// Records every message instead of showing it, and answers questions from a script (the default
// button when the script has run out).
class ScriptedMessageBoxes final : public MessageBoxes {
 public:
  void inform(const QString& text) override { shown.append(text); }
  bool confirm(const QString& text, bool defaultYes) override {
    shown.append(text);
    if (answers.empty()) return defaultYes;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  SaveAnswer askToSave(const QString& text) override {
    shown.append(text);
    if (saveAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }

  QStringList shown;
  std::deque<bool> answers;
  // Unscripted, a save question is cancelled, so a test never loses or writes changes unasked.
  std::deque<SaveAnswer> saveAnswers;
};

}  // namespace quillory::testing
