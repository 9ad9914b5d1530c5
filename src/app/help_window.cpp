#include "app/help_window.h"

#include <QFileInfo>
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
  resize(760, 600);
}

bool HelpWindow::open(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  return true;
}

QString HelpWindow::shownPath() const { return browser_->source().toLocalFile(); }

QTextBrowser* HelpWindow::browser() const { return browser_; }

void ShowHelp(HelpWindow& window, const AppDirectory& appDir, MessageBoxes& messages) {
  const QString path = appDir.path(QString::fromUtf16(kHelpFile));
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
