#include "app/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/app_directory.h"
#include "platform/message_boxes.h"

namespace quillory {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HELP_P"));
  setWindowTitle(QStringLiteral("Quillory ヘルプ"));
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  // A screen reader names the text by the page shown; Tab goes through its links, Enter follows one.
  browser_->setAccessibleName(windowTitle());
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle().trimmed();
    browser_->setAccessibleName(title.isEmpty() ? windowTitle() : title);
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  dataFolder_ = new QLabel(this);
  dataFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  dataFolder_->setContentsMargins(6, 3, 6, 3);
  dataFolder_->hide();
  layout->addWidget(dataFolder_);
  resize(760, 600);
}

bool HelpWindow::open(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  return true;
}

QString HelpWindow::shownPath() const { return browser_->source().toLocalFile(); }

void HelpWindow::showDataFolder(const QString& folder) {
  dataFolder_->setText(QStringLiteral("データフォルダ: ") + QDir::toNativeSeparators(QDir::cleanPath(folder)));
  dataFolder_->setAccessibleName(dataFolder_->text());
  dataFolder_->show();
}

QString HelpWindow::dataFolderLine() const { return dataFolder_->text(); }

QTextBrowser* HelpWindow::browser() const { return browser_; }

void ShowHelp(HelpWindow& window, const AppDirectory& appDir, const QString& defaultsDir, MessageBoxes& messages) {
  QString path = appDir.path(QString::fromUtf16(kHelpFile));
  if (!QFileInfo(path).isFile() && !defaultsDir.isEmpty()) path = AppDirectory(defaultsDir).path(QString::fromUtf16(kHelpFile));
  window.showDataFolder(appDir.root());
  if (!window.open(path)) {
    messages.inform(QStringLiteral("ヘルプファイルが見つかりません。") + QStringLiteral("\r\n") + path);
    return;
  }
  if (window.isMinimized()) window.showNormal();
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace quillory
