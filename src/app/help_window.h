#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace quillory {

class AppDirectory;
class MessageBoxes;

// The program's help, an HTML page below the data folder or the installed defaults.
inline constexpr char16_t kHelpFile[] = u"HELP/QLY.HTM";

// A plain browser for the help pages. It shows only files of the help folder (the folder of the page
// opened): links between its pages follow, web and mail links go to the user's browser, links to any
// other file are refused with a line under the page. A page that is not a regular file or is too
// large to be a help page is not loaded.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows the page (HTML with its charset declared) and takes its folder as the help folder; false
  // when it is not a file that can be shown.
  bool open(const QString& path);
  QString shownPath() const;
  // Follows a link of the page shown, as a click on it does.
  void followLink(const QUrl& link);
  // Why the last link was not followed; empty when it was.
  QString refusalLine() const;
  // The line under the page that tells where the readings, settings and spreads are kept.
  void showDataFolder(const QString& folder);
  QString dataFolderLine() const;
  QTextBrowser* browser() const;
  QPushButton* closeButton() const { return close_; }

 private:
  void refuse(const QString& why);

  QTextBrowser* browser_ = nullptr;
  QLabel* refusal_ = nullptr;
  QLabel* dataFolder_ = nullptr;
  QPushButton* close_ = nullptr;
};

// Opens the help from the data folder, or from the installed defaults when the data folder has none;
// says where it was looked for when it is missing.
void ShowHelp(HelpWindow& window, const AppDirectory& appDir, const QString& defaultsDir, MessageBoxes& messages);

}  // namespace quillory
