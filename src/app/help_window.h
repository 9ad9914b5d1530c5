#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace quillory {

class AppDirectory;
class MessageBoxes;

// The program's help, an HTML page below the program folder.
inline constexpr char16_t kHelpFile[] = u"HELP/QLY.HTM";

// A plain browser for the help pages; links between pages follow, outside links are not opened.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows the page (HTML with its charset declared); false when it does not exist.
  bool open(const QString& path);
  QString shownPath() const;
  QTextBrowser* browser() const;

 private:
  QTextBrowser* browser_ = nullptr;
};

// Opens the help, or says where it was looked for when it is missing.
void ShowHelp(HelpWindow& window, const AppDirectory& appDir, MessageBoxes& messages);

}  // namespace quillory
