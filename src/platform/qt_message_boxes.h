#pragma once

#include <QString>

#include "platform/message_boxes.h"

namespace quillory {

// The boxes themselves, modal over the window that is active.
class QtMessageBoxes final : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QString title) : title_(std::move(title)) {}

  void inform(const QString& text) override;
  bool confirm(const QString& text, bool defaultYes) override;
  SaveAnswer askToSave(const QString& text) override;

  // The program is being ended from outside (a logout, a shutdown): nobody is there to answer,
  // so the box showing closes and no other is shown; a question takes its default answer.
  void closeForTermination();

  // The style sheet every box takes, so a box looks like the windows of the program.
  void setLook(QString styleSheet) { look_ = std::move(styleSheet); }

 private:
  QString title_;
  QString look_;
  bool terminating_ = false;
};

}  // namespace quillory
