#pragma once

#include <QString>

class QWidget;

namespace quillory {

// Every message of the program is a box captioned with the program's title; this interface lets
// tests read what would have been shown and answer questions as scripted.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // A box with an OK button.
  virtual void inform(const QString& text) = 0;
  // A box with Yes and No; true for Yes. defaultYes picks the button Enter presses.
  virtual bool confirm(const QString& text, bool defaultYes) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QString title) : title_(std::move(title)) {}

  void inform(const QString& text) override;
  bool confirm(const QString& text, bool defaultYes) override;

  // The program is being ended from outside (a logout, a shutdown): nobody is there to answer,
  // so the box showing closes and no other is shown; a question takes its default answer.
  void closeForTermination();

 private:
  QString title_;
  bool terminating_ = false;
};

// "内部関数 " + name + " でエラーが発生しました。"
void ShowInternalError(MessageBoxes& messages, const QString& routineName);

}  // namespace quillory
