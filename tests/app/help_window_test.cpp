/*
 * Checks that the help window shows only regular, modestly sized files that lie inside its help
 * folder. The fixture builds a HELP folder in a temporary directory. It holds two pages, a style
 * sheet and a picture. It also holds a named pipe, a 64 MiB file with no bytes written and a
 * symbolic link to a file beside the folder. The fixture also swaps the external link opener for
 * one that records URLs. Tests emit anchorClicked on the window's browser, ask the browser for
 * resources directly, call open on odd paths and run ShowHelp against a data folder. Each checks
 * the shown path, refusal line, browser text or messages.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <sys/stat.h>

#include "app/help_window.h"
#include "platform/app_directory.h"
#include "platform/external_links.h"
#include "support/scripted_message_boxes.h"

namespace quillory {
namespace {

// Creates the parent folders before writing. ASSERT_TRUE in a void helper returns only from Write,
// so a failed open records a failure while the caller carries on.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// The page asks for a style sheet and three pictures: one inside the help folder, one naming a
// device by URL and one climbing out of the folder with "../".
const QByteArray kPage =
    "<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"HELP.CSS\"></head>"
    "<body><h1>はじめに</h1><img src=\"card.png\"><img src=\"file:///dev/zero\">"
    "<img src=\"../outside.png\"></body></html>";

// A help folder beside a file that is none of its business, with a page, a second page, its style
// sheet and a picture, and in it a pipe, a page of megabytes and a link out of the folder.
class HelpWindowTest : public ::testing::Test {
 protected:
  // All members are built before this body runs, so temp_ already exists. The pipe made by mkfifo
  // would block a plain read until a writer appears.
  HelpWindowTest() {
    Write(help(QStringLiteral("QLY.HTM")), kPage);
    Write(help(QStringLiteral("PAGE2.HTM")), "<html><body><p>二ページ目</p><a name=\"part\"></a></body></html>");
    Write(help(QStringLiteral("HELP.CSS")), "h1 { color: red; }");
    Write(help(QStringLiteral("card.png")), "\x89PNG");
    Write(temp_.filePath(QStringLiteral("outside.png")), "\x89PNG outside");
    Write(temp_.filePath(QStringLiteral("secret.txt")), "not help");
    ::mkfifo(QFile::encodeName(help(QStringLiteral("pipe.htm"))).constData(), 0644);
    // resize grows huge.htm to 64 MiB without writing data, so only its size makes it unfit. The
    // result of open is not checked.
    QFile huge(help(QStringLiteral("huge.htm")));
    huge.open(QIODevice::WriteOnly);
    huge.resize(64 * 1024 * 1024);
    // leak.htm sits in the help folder by name but is a link to secret.txt beside it, so a check
    // on the path alone would pass it.
    QFile::link(temp_.filePath(QStringLiteral("secret.txt")), help(QStringLiteral("leak.htm")));
    // ReplaceExternalLinkOpener returns the opener it displaced. The recorder stores each URL and
    // reports success, and the destructor puts the earlier opener back for later tests.
    previous_ = ReplaceExternalLinkOpener([this](const QUrl& url) {
      opened_ << url;
      return true;
    });
  }
  ~HelpWindowTest() override { ReplaceExternalLinkOpener(previous_); }

  // Names are appended unchanged, so a name with "../" reaches outside HELP, and an empty name
  // gives the folder path itself.
  QString help(const QString& name) const { return temp_.filePath(QStringLiteral("HELP/") + name); }

  // The directory and everything built in it are removed when the fixture is destroyed.
  QTemporaryDir temp_;
  // Every URL handed to the recording opener, in the order given.
  QList<QUrl> opened_;
  ExternalLinkOpener previous_;
};

// Each case opens QLY.HTM in a fresh window and clicks one link. Relative links resolve against
// the shown page, so "../secret.txt" reaches the file beside the folder. A refused link must leave
// QLY.HTM shown, set the refusal line and keep the text unchanged.
TEST_F(HelpWindowTest, FollowsLinksWithinTheHelpFolderAndRefusesEveryOtherFile) {
  const QString outside = QStringLiteral("ヘルプフォルダの外のファイルへのリンクは開きません。");
  const QString notAPage = QStringLiteral("このリンク先はヘルプのページとして開けません。");
  // The refusals fall in four groups: outside for anything leaving the folder, including the
  // symlink; notAPage for the pipe and the huge file; a missing page; and an unsupported scheme.
  const struct {
    const char* link;
    const char* shows;  // the page shown afterwards; null: the link is refused and the first page stays
    QString refusal;
  } cases[] = {
      {"PAGE2.HTM", "PAGE2.HTM", {}},
      {"PAGE2.HTM#part", "PAGE2.HTM", {}},
      {"file:///etc/passwd", nullptr, outside},
      {"../../../../../../../../etc/passwd", nullptr, outside},
      {"../secret.txt", nullptr, outside},
      {"file:///dev/zero", nullptr, outside},
      {"/dev/zero", nullptr, outside},
      {"leak.htm", nullptr, outside},
      {"pipe.htm", nullptr, notAPage},
      {"huge.htm", nullptr, notAPage},
      {"NONE.HTM", nullptr, QStringLiteral("リンク先のページが見つかりません。")},
      {"ftp://example.org/x", nullptr, QStringLiteral("このリンクは開けません。")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // A new window for each case keeps one link's page or refusal from carrying into the next.
    HelpWindow window;
    ASSERT_TRUE(window.open(help(QStringLiteral("QLY.HTM"))));
    const QString before = window.browser()->toPlainText();
    // Emitting the signal drives the window's link handling directly, without mouse input.
    emit window.browser()->anchorClicked(QUrl(QString::fromLatin1(c.link)));
    // For "PAGE2.HTM#part" the expected path has no fragment.
    EXPECT_EQ(window.shownPath(), help(QString::fromLatin1(c.shows ? c.shows : "QLY.HTM")));
    EXPECT_EQ(window.refusalLine(), c.refusal);
    if (!c.shows) {
      EXPECT_EQ(window.browser()->toPlainText(), before) << "nothing loaded";
    }
  }
  // No link in the table, not even the ftp one, reaches the external opener.
  EXPECT_TRUE(opened_.isEmpty());
}

// The window is shown first because isVisible is false for any child of a hidden window.
TEST_F(HelpWindowTest, CloseAtTheBottomRightClosesTheWindow) {
  HelpWindow window;
  ASSERT_TRUE(window.open(help(QStringLiteral("QLY.HTM"))));
  window.show();
  QPushButton* close = window.closeButton();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
  ASSERT_TRUE(close->isVisible());
  // The button's rectangle is mapped into window coordinates. It must start in the right half and
  // not above the browser's bottom edge.
  const QRect placed(close->mapTo(&window, QPoint(0, 0)), close->size());
  EXPECT_GT(placed.left(), window.width() / 2);
  EXPECT_GE(placed.top(), window.browser()->geometry().bottom());
  // A real mouse click on the button must hide the window.
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(HelpWindowTest, WebAndMailLinksGoToTheBrowser) {
  HelpWindow window;
  ASSERT_TRUE(window.open(help(QStringLiteral("QLY.HTM"))));
  const QList<QUrl> links{QUrl(QStringLiteral("https://example.org/tarot")),
                          QUrl(QStringLiteral("http://example.org/")),
                          QUrl(QStringLiteral("mailto:someone@example.org"))};
  // http, https and mailto links reach the opener in click order and leave the page and the
  // refusal line untouched.
  for (const QUrl& link : links) emit window.browser()->anchorClicked(link);
  EXPECT_EQ(opened_, links);
  EXPECT_EQ(window.shownPath(), help(QStringLiteral("QLY.HTM")));
  EXPECT_TRUE(window.refusalLine().isEmpty());
}

// The page's style sheet and pictures come through the same door as its links.
TEST_F(HelpWindowTest, APageTakesItsStyleSheetAndPicturesOnlyFromTheHelpFolder) {
  HelpWindow window;
  ASSERT_TRUE(window.open(help(QStringLiteral("QLY.HTM"))));
  // An empty loads means refused. The HtmlResource case checks that the huge page is refused even
  // when asked for as a sub-resource.
  const struct {
    int type;
    const char* name;
    QByteArray loads;  // empty: refused
  } cases[] = {
      {QTextDocument::StyleSheetResource, "HELP.CSS", "h1 { color: red; }"},
      {QTextDocument::ImageResource, "card.png", "\x89PNG"},
      {QTextDocument::ImageResource, "../outside.png", {}},
      {QTextDocument::ImageResource, "file:///dev/zero", {}},
      {QTextDocument::ImageResource, "pipe.htm", {}},
      {QTextDocument::ImageResource, "leak.htm", {}},
      {QTextDocument::HtmlResource, "huge.htm", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // toByteArray on a null QVariant gives an empty array, so a refusal compares equal to the
    // empty expectation.
    const QVariant loaded = window.browser()->loadResource(c.type, QUrl(QString::fromLatin1(c.name)));
    EXPECT_EQ(loaded.toByteArray(), c.loads);
    // As the page's document asks for it: a refusal must not leave it to read the file itself.
    EXPECT_EQ(window.browser()->document()->resource(c.type, QUrl(QString::fromLatin1(c.name))).toByteArray(), c.loads);
  }
}

TEST_F(HelpWindowTest, APageThatIsNotAFileOrIsHugeIsNotOpened) {
  // The empty name yields the HELP folder itself. Every path here must make open return false and
  // leave the browser empty.
  for (const char* page : {"pipe.htm", "huge.htm", "leak.htm", "NONE.HTM", ""}) {
    SCOPED_TRACE(page);
    HelpWindow window;
    EXPECT_FALSE(window.open(help(QString::fromLatin1(page))));
    EXPECT_TRUE(window.browser()->toPlainText().isEmpty());
  }
}

// Each case makes a fresh data folder whose HELP/QLY.HTM is the huge file, the symlink or absent.
// Exactly one message must name the problem and the looked-for path, joined by CR LF, and the
// window must stay hidden.
TEST_F(HelpWindowTest, AHelpFileThatIsThereButCannotBeShownIsSaidSo) {
  const struct {
    const char* page;  // what HELP/QLY.HTM of the data folder is
    const char* says;
  } cases[] = {
      {"huge.htm", "ヘルプファイルを開けません。"},
      {"leak.htm", "ヘルプファイルを開けません。"},
      {nullptr, "ヘルプファイルが見つかりません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page ? c.page : "none");
    QTemporaryDir data;
    QDir().mkpath(data.filePath(QStringLiteral("HELP")));
    // rename moves the fixture's file, and a moved symlink keeps its absolute target outside the
    // folder.
    if (c.page) QFile::rename(help(QString::fromLatin1(c.page)), data.filePath(QStringLiteral("HELP/QLY.HTM")));
    HelpWindow window;
    testing::ScriptedMessageBoxes messages;
    ShowHelp(window, AppDirectory(data.path()), {}, messages);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0],
              QString::fromUtf8(c.says) + QStringLiteral("\r\n") + data.filePath(QStringLiteral("HELP/QLY.HTM")));
    EXPECT_FALSE(window.isVisible());
  }
}

}  // namespace
}  // namespace quillory
