#include "app/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/app_directory.h"
#include "platform/external_links.h"
#include "platform/message_boxes.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

// The help pages are some kilobytes; a page of megabytes would take the layout seconds. Pictures
// may be larger.
constexpr qint64 kMaxHelpPageBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxHelpPictureBytes = 16 * 1024 * 1024;

bool IsWebLink(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

// The real path of a local file inside folder (itself a real path); empty for anything else, so a
// link inside the folder that leads out of it is outside too.
QString InsideFolder(const QUrl& url, const QString& folder) {
  if (folder.isEmpty() || !url.isLocalFile()) return {};
  const QString real = QFileInfo(url.toLocalFile()).canonicalFilePath();
  return real.startsWith(folder + QLatin1Char('/')) ? real : QString();
}

// Reads only files of the help folder, and only regular files of a sane size: the page, its style
// sheet and its pictures all come through here.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

  void setFolder(const QString& folder) { folder_ = folder; }
  const QString& folder() const { return folder_; }

  QUrl resolved(const QUrl& link) const { return link.isRelative() ? page_.resolved(link) : link; }

  // A refusal is an empty resource, not none: for none the document would read the file itself.
  QVariant loadResource(int type, const QUrl& name) override {
    const QString path = InsideFolder(resolved(name), folder_);
    if (path.isEmpty()) return QByteArray();
    const qint64 limit = type == QTextDocument::ImageResource ? kMaxHelpPictureBytes : kMaxHelpPageBytes;
    const FileBytes read = ReadRegularFile(path, limit);
    if (read.problem) return QByteArray();
    if (type == QTextDocument::HtmlResource) {
      QStringDecoder decoder = QStringDecoder::decoderForHtml(read.bytes);
      if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
      return QString(decoder(read.bytes));
    }
    return read.bytes;
  }

 protected:
  // The page being loaded, known before its style sheet and pictures are asked for (source() is
  // only set afterwards).
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
    page_ = resolved(name);
    QTextBrowser::doSetSource(name, type);
  }

 private:
  QString folder_;
  QUrl page_;
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HELP_P"));
  setWindowTitle(tr("Quillory ヘルプ"));
  auto* browser = new HelpBrowser(this);
  browser_ = browser;
  browser_->setOpenExternalLinks(false);
  // Every link is looked at here before anything is opened.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
  // A screen reader names the text by the page shown; Tab goes through its links, Enter follows one.
  browser_->setAccessibleName(windowTitle());
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle().trimmed();
    browser_->setAccessibleName(title.isEmpty() ? windowTitle() : title);
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  refusal_ = new QLabel(this);
  refusal_->setTextFormat(Qt::PlainText);
  refusal_->setContentsMargins(6, 3, 6, 3);
  refusal_->hide();
  layout->addWidget(refusal_);
  dataFolder_ = new QLabel(this);
  dataFolder_->setTextFormat(Qt::PlainText);
  dataFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  dataFolder_->setContentsMargins(6, 3, 6, 3);
  dataFolder_->hide();
  layout->addWidget(dataFolder_);
  // The page runs to the window's edges; the button row keeps the margins a window's layout has.
  auto* bar = new QWidget(this);
  auto* buttons = new QHBoxLayout(bar);
  close_ = new QPushButton(tr("閉じる"), bar);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  layout->addWidget(bar);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  resize(760, 600);
}

bool HelpWindow::open(const QString& path) {
  const QFileInfo page(path);
  const QString folder = page.absoluteDir().canonicalPath();
  const QUrl url = QUrl::fromLocalFile(page.absoluteFilePath());
  const QString real = InsideFolder(url, folder);
  if (real.isEmpty() || !QFileInfo(real).isFile() || QFileInfo(real).size() > kMaxHelpPageBytes) return false;
  static_cast<HelpBrowser*>(browser_)->setFolder(folder);
  refusal_->hide();
  refusal_->clear();
  browser_->setSource(url);
  return true;
}

void HelpWindow::followLink(const QUrl& link) {
  if (IsWebLink(link)) {
    refusal_->hide();
    refusal_->clear();
    if (!OpenExternalLink(link)) refuse(tr("リンクを開くブラウザが見つかりません。"));
    return;
  }
  auto* browser = static_cast<HelpBrowser*>(browser_);
  const QUrl target = browser->resolved(link);
  if (!target.isLocalFile()) {
    refuse(tr("このリンクは開けません。"));
    return;
  }
  const QFileInfo file(target.toLocalFile());
  if (!file.exists() && !file.isSymLink()) {
    refuse(tr("リンク先のページが見つかりません。"));
    return;
  }
  const QString real = InsideFolder(target, browser->folder());
  if (real.isEmpty()) {
    refuse(tr("ヘルプフォルダの外のファイルへのリンクは開きません。"));
    return;
  }
  if (!QFileInfo(real).isFile() || QFileInfo(real).size() > kMaxHelpPageBytes) {
    refuse(tr("このリンク先はヘルプのページとして開けません。"));
    return;
  }
  refusal_->hide();
  refusal_->clear();
  browser_->setSource(target);
}

void HelpWindow::refuse(const QString& why) {
  refusal_->setText(why);
  refusal_->setAccessibleName(why);
  refusal_->show();
}

QString HelpWindow::refusalLine() const { return refusal_->text(); }

QString HelpWindow::shownPath() const { return browser_->source().toLocalFile(); }

void HelpWindow::showDataFolder(const QString& folder) {
  dataFolder_->setText(tr("データフォルダ: ") + QDir::toNativeSeparators(QDir::cleanPath(folder)));
  dataFolder_->setAccessibleName(dataFolder_->text());
  dataFolder_->show();
}

QString HelpWindow::dataFolderLine() const { return dataFolder_->text(); }

QTextBrowser* HelpWindow::browser() const { return browser_; }

void ShowHelp(HelpWindow& window, const AppDirectory& appDir, const QString& defaultsDir, MessageBoxes& messages) {
  QString path = appDir.path(QString::fromUtf16(kHelpFile));
  if (!QFileInfo(path).isFile() && !defaultsDir.isEmpty())
    path = AppDirectory(defaultsDir).path(QString::fromUtf16(kHelpFile));
  window.showDataFolder(appDir.root());
  if (!window.open(path)) {
    // A page of megabytes or a link out of the help folder is there, but is not shown.
    const QString what = QFileInfo::exists(path)
                             ? QCoreApplication::translate("quillory::HelpWindow", "ヘルプファイルを開けません。")
                             : QCoreApplication::translate("quillory::HelpWindow", "ヘルプファイルが見つかりません。");
    messages.inform(what + QStringLiteral("\r\n") + path);
    return;
  }
  if (window.isMinimized()) window.showNormal();
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace quillory
