/*
 * Renders journal readings as one HTML page and writes it either as an HTML file with a folder of
 * table pictures or as an A4 PDF. ReadingHtml builds each reading's section from escaped user
 * texts, and PageStart and PageEnd wrap the sections. JournalPageHtml and WriteJournalPdf both
 * assemble the page from these parts. The HTML export writes the pictures first and the page last,
 * with an Undo guard that removes what it created if a step fails. The PDF export decodes the
 * pictures into the document's resources under the names the img tags use, renders into memory and
 * then replaces the file.
 */
#include "journalview/journal_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cerrno>

#include "datafiles/card_kind.h"
#include "journalview/journal_texts.h"
#include "platform/file_operations.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

// The picture keeps to the width of an A4 page's text in the PDF and of a narrow window on screen.
constexpr int kPictureWidth = 640;

// Texts are the user's: escaped, with their line breaks kept.
QString Html(const QString& text) {
  // Escaping comes first, so the <br> tags added afterwards stay markup. CRLF is replaced before a
  // lone CR, so "a\r\nb" gives "a<br>b" with one break, not two.
  QString escaped = text.toHtmlEscaped();
  escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  escaped.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return escaped;
}

QString PositionRow(const QString& label, const JournalPosition& p) {
  // A card without a name shows its number, such as "No.7"; the excluded mark is added after the
  // name is escaped.
  QString card = Html(p.cardName.isEmpty() ? QStringLiteral("No.%1").arg(p.cardNo) : p.cardName);
  if (p.excluded) card += QCoreApplication::translate("JournalPage", "（読まない）");
  return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
      .arg(Html(label), card, JournalOrientationText(p.reversed), Html(p.meaning));
}

QString Section(const QString& title, const QString& body) {
  // A blank or whitespace-only body yields nothing, so its heading is left out too.
  if (body.trimmed().isEmpty()) return {};
  return QStringLiteral("<h3>%1</h3>\n<p>%2</p>\n").arg(title, Html(body));
}

// How wide a reading's picture is shown; decoding it is the slow part of a page, so it is done once.
int PictureWidth(const QImage& picture) {
  // A picture that could not be decoded gets the full width; otherwise 480 stays 480 and 1200
  // becomes 640.
  return picture.isNull() ? kPictureWidth : std::min(kPictureWidth, picture.width());
}

// The same without decoding the picture: its header tells its size.
int StoredPictureWidth(const QByteArray& png) {
  // With no bytes the full width is used, as for an undecodable picture.
  if (png.isEmpty()) return kPictureWidth;
  QBuffer bytes;
  bytes.setData(png);
  QImageReader reader(&bytes);
  const QSize size = reader.size();
  // The whole picture is decoded only when the header gives no size.
  return size.isValid() ? std::min(kPictureWidth, size.width()) : PictureWidth(QImage::fromData(png));
}

QString ReadingHtml(const JournalReading& r, const QString& pictureFolder, bool pageBreak, int pictureWidth) {
  // The CSS page break is what makes each reading after the first start on a new page in the PDF.
  QString html = pageBreak ? QStringLiteral("<h2 style=\"page-break-before: always\">") : QStringLiteral("<h2>");
  const QString mark = JournalSourceMark(r.source);
  // The source mark is added, after a full-width space, only when it is not empty.
  html += Html(JournalTimeText(r.madeAt)) + QStringLiteral("　") + Html(r.spreadName) +
          (mark.isEmpty() ? QString() : QStringLiteral("　") + Html(mark)) + QStringLiteral("</h2>\n");
  html += QStringLiteral("<p class=\"kind\">%1</p>\n")
              .arg(IsRune(r.cardKind) ? QCoreApplication::translate("JournalPage", "ルーン")
                                      : QCoreApplication::translate("JournalPage", "タロット"));
  html += Section(QCoreApplication::translate("JournalPage", "質問"), r.question);
  html += QStringLiteral(
              "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
              "<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>\n")
              .arg(Html(QCoreApplication::translate("JournalPage", "位置")),
                   Html(QCoreApplication::translate("JournalPage", "カード")),
                   Html(QCoreApplication::translate("JournalPage", "向き")),
                   Html(QCoreApplication::translate("JournalPage", "意味")));
  for (const JournalPosition& p : r.positions) {
    // A position without a label is named by its order number.
    html += PositionRow(p.label.isEmpty() ? QString::number(p.order) : p.label, p);
  }
  // The meaning card, significator and key card follow the spread's positions, each only when it
  // is present.
  const std::pair<const std::optional<JournalPosition>*, QString> specials[] = {
      {&r.meaningCard, QCoreApplication::translate("JournalPage", "意味札")},
      {&r.significator, QCoreApplication::translate("JournalPage", "象徴札")},
      {&r.keyCard, QCoreApplication::translate("JournalPage", "鍵札")}};
  for (const auto& [card, title] : specials) {
    if (*card) html += PositionRow(title, **card);
  }
  html += QStringLiteral("</table>\n");
  if (!r.tablePng.isEmpty()) {
    const QString name = JournalPictureName(r);
    // The folder is percent-encoded as a URL part and the whole source is then HTML-escaped for
    // the attribute; with no folder the bare name is used, which is the resource name the PDF path
    // registers.
    const QString source = pictureFolder.isEmpty()
                               ? name
                               : QString::fromLatin1(QUrl::toPercentEncoding(pictureFolder)) + QLatin1Char('/') + name;
    // The width comes from the caller, so the HTML path can read it from the PNG header and the
    // PDF path from the decoded picture.
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" alt=\"%3\"></p>\n")
                .arg(source.toHtmlEscaped())
                .arg(pictureWidth)
                .arg(Html(QCoreApplication::translate("JournalPage", "テーブルの絵")));
  }
  html += Section(QCoreApplication::translate("JournalPage", "メモ"), r.notes);
  // The tags are joined with the ideographic comma into one section.
  if (!r.tags.isEmpty())
    html += Section(QCoreApplication::translate("JournalPage", "タグ"), r.tags.join(QStringLiteral("、")));
  if (!r.followUps.empty()) {
    html += QStringLiteral("<h3>%1</h3>\n<ul>\n").arg(Html(QCoreApplication::translate("JournalPage", "その後")));
    for (const JournalFollowUp& f : r.followUps) {
      html += QStringLiteral("<li>%1　%2</li>\n").arg(Html(JournalTimeText(f.at)), Html(f.text));
    }
    html += QStringLiteral("</ul>\n");
  }
  html += Section(QCoreApplication::translate("JournalPage", "結果"), r.resultText);
  return html;
}

FileReport WriteFailed(const QString& path, FileProblem problem) {
  // A failure with no recorded cause is reported as a system I/O error, so the message always has
  // a reason.
  if (!problem) problem = {FileFault::System, EIO};
  return {false, WriteFailureMessage(path, problem)};
}

// Removes what an export made before it failed, so nothing half done is left behind.
struct Undo {
  std::vector<QString> files;
  QString folder;
  bool done = false;
  // Runs on every return; only done = true, set after the page is written, keeps the files. Only
  // files this export created are listed, so replaced pictures stay, and rmdir removes the folder
  // only when this export made it and it is empty.
  ~Undo() {
    if (done) return;
    for (const QString& file : files) RemoveFile(file);
    if (!folder.isEmpty()) QDir().rmdir(folder);
  }
};

// %1 is the page title, used in both <title> and <h1>, and %2 is the language code.
QString PageStart(bool empty) {
  //: The language code of this translation (ISO 639-1), which the exported page declares.
  const QString language = QCoreApplication::translate("JournalPage", "ja");
  QString html = QStringLiteral(
                     "<!DOCTYPE html>\n<html lang=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                     "<style>\nbody { font-family: sans-serif; line-height: 1.5; }\n"
                     "table { border-collapse: collapse; margin: 0.5em 0; }\nth { background: #eee; }\n"
                     "img { max-width: 100%; height: auto; }\n.kind { color: #555; }\n</style>\n</head>\n<body>\n"
                     "<h1>%1</h1>\n")
                     .arg(Html(QCoreApplication::translate("JournalPage", "占いの記録")), Html(language));
  // An empty selection still makes a whole page, with a line saying there are no readings.
  if (empty)
    html += QStringLiteral("<p>%1</p>\n").arg(Html(QCoreApplication::translate("JournalPage", "占いはありません。")));
  return html;
}

QString PageEnd() { return QStringLiteral("</body>\n</html>\n"); }

}  // namespace

// The HTML export's file and the PDF's image resource both use this name, so the img src of either
// path finds its picture.
QString JournalPictureName(const JournalReading& reading) { return QStringLiteral("reading-%1.png").arg(reading.id); }

QString JournalPageHtml(const std::vector<JournalReading>& readings, const QString& pictureFolder, bool pageBreaks) {
  QString html = PageStart(readings.empty());
  for (size_t i = 0; i < readings.size(); ++i) {
    const JournalReading& r = readings[i];
    // For HTML the width comes from the PNG header, so the pictures are not decoded.
    html += ReadingHtml(r, pictureFolder, pageBreaks && i > 0, StoredPictureWidth(r.tablePng));
  }
  return html + PageEnd();
}

FileReport WriteJournalHtml(const std::vector<JournalReading>& readings, const QString& path) {
  const QFileInfo page(path);
  // "notes.html" gives the folder "notes_files" beside it, and the page refers to its pictures as
  // "notes_files/reading-<id>.png".
  const QString folderName = page.completeBaseName() + QStringLiteral("_files");
  const QString folder = page.absoluteDir().filePath(folderName);
  Undo undo;
  bool anyPicture = false;
  for (const JournalReading& r : readings) anyPicture = anyPicture || !r.tablePng.isEmpty();
  // The folder is made only when some reading has a picture and the folder does not exist yet; a
  // folder that already exists is used as it is.
  if (anyPicture && !QFileInfo(folder).isDir()) {
    // errno is cleared so that a failed mkdir which sets no errno is reported as EACCES.
    errno = 0;
    if (!QDir().mkdir(folder)) return WriteFailed(folder, {FileFault::System, errno == 0 ? EACCES : errno});
    undo.folder = folder;
  }
  for (const JournalReading& r : readings) {
    if (r.tablePng.isEmpty()) continue;
    const QString file = QDir(folder).filePath(JournalPictureName(r));
    // Checked before the write, so Undo removes only new files and leaves the ones that were
    // replaced.
    const bool isNew = !EntryExists(file);
    if (const FileProblem problem = ReplaceFile(file, r.tablePng)) return WriteFailed(file, problem);
    if (isNew) undo.files.push_back(file);
  }
  // The page is written last, with the relative folder name, so it never refers to pictures that
  // were not written.
  if (const FileProblem problem = ReplaceFile(path, JournalPageHtml(readings, folderName).toUtf8())) {
    return WriteFailed(path, problem);
  }
  undo.done = true;
  return {true, {}};
}

FileReport WriteJournalPdf(const std::vector<JournalReading>& readings, const QString& path,
                           const JournalExportStep& step) {
  // With no step the export always goes on.
  const auto goOn = [&step](int done) { return !step || step(done); };
  QTextDocument document;
  // The page of JournalPageHtml, made a reading at a time so that it can be stopped between them.
  QString html = PageStart(readings.empty());
  for (size_t i = 0; i < readings.size(); ++i) {
    const JournalReading& r = readings[i];
    int width = kPictureWidth;
    if (!r.tablePng.isEmpty()) {
      const QImage picture = QImage::fromData(r.tablePng);
      width = PictureWidth(picture);
      // Registered under the bare picture name, which the img tags use because the folder passed
      // is empty; an undecodable picture is not registered.
      if (!picture.isNull()) document.addResource(QTextDocument::ImageResource, QUrl(JournalPictureName(r)), picture);
    }
    html += ReadingHtml(r, {}, i > 0, width);
    // Stopping here returns not ok with an empty message, before anything is written.
    if (!goOn(int(i) + 1)) return {false, {}};
  }
  document.setHtml(html + PageEnd());

  // Made in memory and written at once, so a failed write leaves the old file or none.
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    // The writer lives in its own block, so it is gone before its bytes are taken.
    QPdfWriter pdf(&bytes);
    pdf.setTitle(QCoreApplication::translate("JournalPage", "占いの記録"));
    pdf.setCreator(QStringLiteral("Quillory"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    // print lays the document out on A4 pages with 15 mm margins.
    document.print(&pdf);
  }
  // The last chance to stop: once the replacement begins it is finished, or the old file stays.
  if (!goOn(int(readings.size()))) return {false, {}};
  if (const FileProblem problem = ReplaceFile(path, bytes.data())) return WriteFailed(path, problem);
  return {true, {}};
}

}  // namespace quillory
