#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTextBrowser;

namespace quillory {

class AppDirectory;
class MessageBoxes;

// The program's help, an HTML page below the data folder or the installed defaults.
inline constexpr char16_t kHelpFile[] = u"HELP/QLY.HTM";

// A plain browser for the help pages; links between pages follow, outside links are not opened.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows the page (HTML with its charset declared); false when it does not exist.
  bool open(const QString& path);
  QString shownPath() const;
  // The line under the page that tells where the readings, settings and spreads are kept.
  void showDataFolder(const QString& folder);
  QString dataFolderLine() const;
  QTextBrowser* browser() const;

 private:
  QTextBrowser* browser_ = nullptr;
  QLabel* dataFolder_ = nullptr;
};

// Opens the help from the data folder, or from the installed defaults when the data folder has none;
// says where it was looked for when it is missing.
void ShowHelp(HelpWindow& window, const AppDirectory& appDir, const QString& defaultsDir, MessageBoxes& messages);

}  // namespace quillory
