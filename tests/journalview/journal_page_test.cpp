/*
 * Tests the journal export writers. WriteJournalHtml writes a UTF-8 page with its pictures in a
 * folder beside it, WriteJournalPdf writes one A4 page per reading, and both return a FileReport.
 * Readings builds three readings, the first with hostile text in every field and two of them with
 * table pictures from Png; FileBytes reads a file back. The tests check escaping and relative
 * picture links, that failures leave the folder as it was and keep an older file, and that a step
 * callback can stop a PDF. When the poppler tools are installed, they also check the PDF's pages,
 * made both on this thread and on another.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>

#include "journal/journal_fixture.h"
#include "journalview/journal_page.h"

namespace quillory {
namespace {

using testing::At;
using testing::Place;
using testing::Reading;

// A 240 by 160 white image with a coloured rectangle 20 pixels in from each edge, saved to PNG in
// memory; the colour lets a render be recognised later.
QByteArray Png(const QColor& colour) {
  QImage image(240, 160, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter(&image).fillRect(20, 20, 200, 120, colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  // A missing or unreadable file reads as no bytes, so comparing with an empty old file also
  // checks that no file is there.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A script tag, an ampersand and double quotes, each of which must come out as an entity.
const QString kHostile = QStringLiteral("<script>alert('x')</script> & \"q\"");

// Two readings with pictures and one without; every text of the first is hostile in its own way.
std::vector<JournalReading> Readings() {
  // The trailing true on the second place, and on the meaning card below, is what the page shows
  // as 逆位置 in the checks.
  JournalReading first = Reading(At(2026, 5, 1, 9, 30), QStringLiteral("<i>スプレッド</i>"), 0,
                                 {Place(1, QStringLiteral("過去 <u>"), 1, QStringLiteral("魔術師 &amp;")),
                                  Place(2, QStringLiteral("現在"), 23, QStringLiteral("剣のエース"), true)});
  first.id = 7;
  first.question = QStringLiteral("質問：") + kHostile;
  // The CR LF pair must become a single <br> on the page.
  first.notes = QStringLiteral("メモ一行目\r\n<img src=x onerror=alert(1)>");
  first.tags = QStringList{QStringLiteral("<b>タグ</b>"), QStringLiteral("仕事")};
  first.followUps.push_back({1, At(2026, 5, 8), QStringLiteral("その後 \"当たった\" & <em>")});
  // A card at position 0 with card number 78, listed on the page in its own row as 意味札.
  first.meaningCard = Place(0, {}, 78, QStringLiteral("金貨のキング"), true);
  first.tablePng = Png(Qt::darkBlue);
  JournalReading second = Reading(At(2026, 5, 2), QStringLiteral("ルーン"), 1,
                                  {Place(1, QStringLiteral("答え"), 1, QStringLiteral("フェフ"))});
  second.id = 9;
  second.tablePng = Png(Qt::darkRed);
  JournalReading third = Reading(At(2026, 5, 3), QStringLiteral("一枚"), 0,
                                 {Place(1, QStringLiteral("今日"), 19, QStringLiteral("太陽"))});
  third.id = 12;
  return {first, second, third};
}

TEST(JournalPage, EveryTextIsEscapedAndEveryReadingShown) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("export.html"));
  const FileReport report = WriteJournalHtml(Readings(), path);
  ASSERT_TRUE(report) << report.message.toStdString();
  const QByteArray bytes = FileBytes(path);
  const QString page = QString::fromUtf8(bytes);
  // Decoding and encoding again gives back the same bytes only when the file is valid UTF-8.
  ASSERT_EQ(page.toUtf8(), bytes);  // UTF-8 throughout
  EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));

  // No tag from the texts may survive raw.
  for (const char* tag : {"<script", "<u>", "<i>", "<b>", "<em>", "onerror=alert(1)>"}) {
    EXPECT_FALSE(page.contains(QLatin1String(tag))) << tag;
  }
  const struct {
    const char* what;
    QString shown;
  } texts[] = {
      {"question", QStringLiteral("質問：&lt;script&gt;alert('x')&lt;/script&gt; &amp; &quot;q&quot;")},
      {"notes, with its line break", QStringLiteral("メモ一行目<br>&lt;img src=x onerror=alert(1)&gt;")},
      {"spread", QStringLiteral("&lt;i&gt;スプレッド&lt;/i&gt;")},
      {"date", QStringLiteral("2026/05/01 09:30")},
      {"label", QStringLiteral("過去 &lt;u&gt;")},
      {"card name", QStringLiteral("魔術師 &amp;amp;")},
      {"meaning", QStringLiteral("剣のエースの逆位置の意味")},
      {"orientation", QStringLiteral("逆位置")},
      {"tag", QStringLiteral("&lt;b&gt;タグ&lt;/b&gt;、仕事")},
      {"follow-up", QStringLiteral("その後 &quot;当たった&quot; &amp; &lt;em&gt;")},
      {"special card", QStringLiteral("<td>意味札</td><td>金貨のキング</td><td>逆位置</td>")},
      {"second reading", QStringLiteral("フェフ")},
      {"third reading", QStringLiteral("太陽")},
  };
  for (const auto& t : texts) EXPECT_TRUE(page.contains(t.shown)) << t.what;
}

TEST(JournalPage, PicturesLieBesideThePageAndAreReferencedRelatively) {
  QTemporaryDir dir;
  // A name with a space and kana: the reference must still find the file.
  const QString path = dir.filePath(QStringLiteral("占い の記録.html"));
  const std::vector<JournalReading> readings = Readings();
  ASSERT_TRUE(WriteJournalHtml(readings, path));
  const QString page = QString::fromUtf8(FileBytes(path));
  // Captures each img src; only the two readings with pictures should have one.
  static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
  QStringList sources;
  for (auto it = image.globalMatch(page); it.hasNext();) sources << it.next().captured(1);
  ASSERT_EQ(sources.size(), 2);  // the third reading has no picture
  // 240 is the width Png makes; each picture carries its own width rather than stretching to the
  // page.
  EXPECT_EQ(page.count(QStringLiteral("width=\"240\"")), 2) << "narrower than the page: its own width";
  for (size_t i = 0; i < 2; ++i) {
    // Pictures go in "<page name>_files/reading-<id>.png", for example reading-7.png and
    // reading-9.png for ids 7 and 9.
    const QString expected = QStringLiteral("占い の記録_files/reading-%1.png").arg(readings[i].id);
    EXPECT_EQ(FileBytes(dir.filePath(expected)), readings[i].tablePng) << expected.toStdString();
    // The src is resolved against the page's own file URL, as a browser would, and must land on
    // the written file.
    const QUrl resolved = QUrl::fromLocalFile(path).resolved(QUrl(sources[int(i)]));
    EXPECT_EQ(resolved.toLocalFile(), dir.filePath(expected)) << sources[int(i)].toStdString();
  }
  // Two files only: the third reading has no picture to write.
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("占い の記録_files"))).entryList(QDir::Files).size(), 2);
}

TEST(JournalPage, AFolderThatCannotBeWrittenLeavesNothingHalfDone) {
  QTemporaryDir dir;
  // A plain file where the folder should be: nothing can be made inside it, not even by root.
  QFile blocker(dir.filePath(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const struct {
    const char* what;
    QString path;
    std::vector<JournalReading> readings;
    // WriteJournalPdf also takes a step callback, as a later test shows, so it is wrapped in a
    // two-argument lambda that the std::function can hold.
    std::function<FileReport(const std::vector<JournalReading>&, const QString&)> write;
  } cases[] = {
      {"page with pictures", dir.filePath(QStringLiteral("blocked/export.html")), Readings(), WriteJournalHtml},
      {"page without pictures", dir.filePath(QStringLiteral("blocked/export.html")), {Readings()[2]}, WriteJournalHtml},
      {"pdf", dir.filePath(QStringLiteral("blocked/export.pdf")), Readings(),
       [](const std::vector<JournalReading>& readings, const QString& path) {
         return WriteJournalPdf(readings, path);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FileReport report = c.write(c.readings, c.path);
    EXPECT_FALSE(report);
    // The message starts with the write-error prefix and names the path under the blocker.
    EXPECT_TRUE(report.message.startsWith(QStringLiteral("ファイル書込みエラー"))) << report.message.toStdString();
    EXPECT_TRUE(report.message.contains(dir.filePath(QStringLiteral("blocked/export"))))
        << report.message.toStdString();
    // The directory must hold only the blocker: no picture folder, temporary file or hidden
    // leftover.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("blocked")});
  }
}

TEST(JournalPage, AFailedExportKeepsTheOldPageAndTakesBackItsPictures) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("export.html"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old page");
  old.close();
  // The page's name is a folder's: the pictures are written, the page fails, the pictures go again.
  const QString folderPage = dir.filePath(QStringLiteral("folder.html"));
  // A directory at the page's path lets the pictures be written first and the page then fail.
  ASSERT_TRUE(QDir().mkdir(folderPage));
  const FileReport report = WriteJournalHtml(Readings(), folderPage);
  EXPECT_FALSE(report);
  EXPECT_TRUE(report.message.contains(folderPage)) << report.message.toStdString();
  // folder_files, the picture folder made for this page, must be gone again.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("folder_files"))));

  // A file in the pictures' folder's place stops the export before the old page is touched.
  QFile blocker(dir.filePath(QStringLiteral("export_files")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(WriteJournalHtml(Readings(), path));
  EXPECT_EQ(FileBytes(path), QByteArray("old page"));
  // Three entries, all made by the test: export.html, the export_files blocker and the folder.html
  // directory.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
}

TEST(JournalPage, APdfStoppedAfterItsFirstReadingWritesNothingAndKeepsTheOldFile) {
  // Run once with no file at the path and once over an existing file.
  for (const QByteArray& old : {QByteArray(), QByteArray("old pdf")}) {
    SCOPED_TRACE(old.isEmpty() ? "no file before" : "a file before");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.pdf"));
    if (!old.isEmpty()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    std::vector<int> steps;
    // The callback gets the number of readings done and returns whether to go on; after 1 it
    // returns false, so the PDF stops after the first reading.
    const FileReport report = WriteJournalPdf(Readings(), path, [&steps](int done) {
      steps.push_back(done);
      return done < 1;
    });
    EXPECT_FALSE(report.ok);
    // A stop is a failure without a message, which sets it apart from an error.
    EXPECT_TRUE(report.message.isEmpty()) << report.message.toStdString();
    EXPECT_EQ(steps, (std::vector<int>{1}));
    EXPECT_EQ(FileBytes(path), old);
    // 0 or 1 entries: no partial PDF or temporary file is left next to the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              old.isEmpty() ? 0 : 1);
  }
}

// What poppler finds in the PDF of Readings().
void ExpectThreeA4PagesTheFirstWithItsPicture(const QString& pdfinfo, const QString& pdftoppm, const QTemporaryDir& dir,
                                              const QString& path) {
  QProcess info;
  // pdfinfo prints lines such as "Pages: 3" and "Page size: W x H pts", which the two expressions
  // read.
  info.start(pdfinfo, {path});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
  static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
  EXPECT_EQ(pages.match(text).captured(1).toInt(), 3) << text.toStdString();
  // A4 is 595 x 842 points.
  const QRegularExpressionMatch a4 = size.match(text);
  // 595.3 by 841.9 points, each within 1.0, is A4 upright.
  EXPECT_NEAR(a4.captured(1).toDouble(), 595.3, 1.0) << text.toStdString();
  EXPECT_NEAR(a4.captured(2).toDouble(), 841.9, 1.0) << text.toStdString();

  // The first page shows the first reading's dark blue picture.
  QProcess render;
  // Renders page 1 only, at 40 dpi; -singlefile writes page.png with no page number in the name.
  render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                          path, dir.filePath(QStringLiteral("page"))});
  ASSERT_TRUE(render.waitForFinished(30000));
  const QImage first(dir.filePath(QStringLiteral("page.png")));
  ASSERT_FALSE(first.isNull());
  int blue = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const QColor c = first.pixelColor(x, y);
      // Counts dark blue pixels, with blue above 100 and red and green below 40, which white paper
      // and black text never match.
      if (c.blue() > 100 && c.red() < 40 && c.green() < 40) ++blue;
    }
  }
  // At 40 dpi the 200 by 120 picture shrinks but still leaves well over 100 such pixels.
  EXPECT_GT(blue, 100);
}

TEST(JournalPage, PdfHasAPageForEachReadingWithItsPicture) {
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdfinfo.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
  // The window makes its PDF on a thread of its own; the pages are the same as on this one.
  for (const bool ownThread : {false, true}) {
    SCOPED_TRACE(ownThread ? "a thread of its own" : "this thread");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.pdf"));
    FileReport report;
    if (ownThread) {
      // QThread::create runs the writer once on a new thread, and the wait below blocks until it
      // ends, so report is set before it is read.
      const std::unique_ptr<QThread> thread(QThread::create([&] { report = WriteJournalPdf(Readings(), path); }));
      thread->start();
      ASSERT_TRUE(thread->wait(QDeadlineTimer(QDeadlineTimer::Forever)));
    } else {
      report = WriteJournalPdf(Readings(), path);
    }
    ASSERT_TRUE(report) << report.message.toStdString();
    EXPECT_TRUE(FileBytes(path).startsWith("%PDF"));
    ExpectThreeA4PagesTheFirstWithItsPicture(pdfinfo, pdftoppm, dir, path);
  }
}

}  // namespace
}  // namespace quillory
