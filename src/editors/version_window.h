#pragma once

#include <QString>

#include "display/sub_window.h"

class QLabel;

namespace quillory {

class AppContext;
class BevelButton;

// The four lines of the version text, each ended by CR LF.
QString VersionText();

// ABT_P, "バージョン情報": the program's icon, name, release date and version.
class VersionWindow : public SubWindow {
  Q_OBJECT

 public:
  explicit VersionWindow(AppContext& context, QWidget* parent = nullptr);

  // Shows the window.
  void open();
  // ApplyFonts for this window: every label.
  void applyFonts();

  BevelButton* okButton() const { return ok_; }
  QLabel* versionLabel() const { return text_; }
  QLabel* icon() const { return icon_; }

 private:
  AppContext& context_;
  QLabel* icon_ = nullptr;
  QLabel* text_ = nullptr;
  BevelButton* ok_ = nullptr;
};

}  // namespace quillory
