/*
 * Turns journal readings into CSV or JSON bytes and writes them to a file. CollectJournalReadings
 * loads whole readings by id, or by the ids a filter yields, and stops at the first failure.
 * JournalExportBytes picks the format. WriteJournalExport passes the bytes to ReplaceFile and
 * turns any problem into a translated message naming the path.
 */
#include "journal/journal_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "journal/journal_store.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
QString CsvField(const QString& text) {
  // For example, a,b becomes "a,b" and say "hi" becomes "say ""hi"""; text with none of the four
  // characters goes out as it is.
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) &&
      !text.contains(QLatin1Char('\n'))) {
    return text;
  }
  return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A spreadsheet reads a cell that starts with one of these as a formula, quoted or not, so a note
// like =HYPERLINK(...) would run when the file is opened. An apostrophe first keeps the cell text.
bool CouldStartAFormula(const QString& text) {
  // Only the first character is checked, against =, +, -, @, tab and carriage return.
  return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front());
}

// A field the user or a data file wrote; the numbers and dates the program writes go to CsvField.
QString CsvTextField(const QString& text) {
  if (!CouldStartAFormula(text)) return CsvField(text);
  // The result is always quoted, with the apostrophe inside the quotes: =SUM(A1) becomes
  // "'=SUM(A1)".
  return QStringLiteral("\"'") + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString CardText(const JournalPosition& p) {
  // "label: card name" when there is a label, otherwise the name alone; the translated reversed
  // and excluded marks follow in that order.
  QString text = p.label.isEmpty() ? p.cardName : p.label + QStringLiteral(": ") + p.cardName;
  if (p.reversed) text += QCoreApplication::translate("JournalExport", "（逆位置）");
  if (p.excluded) text += QCoreApplication::translate("JournalExport", "（除外）");
  return text;
}

QString TimeText(const QDateTime& at) {
  // Converting to a fixed offset equal to its own keeps the clock time but makes the ISO text
  // carry that offset; an invalid time gives an empty string.
  return at.isValid() ? at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate) : QString();
}

QJsonValue PositionJson(const std::optional<JournalPosition>& card) {
  // A special card that is absent becomes JSON null, so the key is still present.
  if (!card) return QJsonValue::Null;
  return QJsonObject{{QStringLiteral("order"), card->order},       {QStringLiteral("label"), card->label},
                     {QStringLiteral("cardNo"), card->cardNo},     {QStringLiteral("cardName"), card->cardName},
                     {QStringLiteral("reversed"), card->reversed}, {QStringLiteral("excluded"), card->excluded},
                     {QStringLiteral("meaning"), card->meaning}};
}

}  // namespace

QByteArray JournalCsv(const std::vector<JournalReading>& readings) {
  const QString crLf = QStringLiteral("\r\n");
  QString text = QStringLiteral(
                     "id,made_at,source,spread_slot,spread_name,card_kind,question,notes,tags,cards,special_cards,"
                     "follow_ups,result_text") +
                 crLf;
  for (const JournalReading& r : readings) {
    QStringList cards;
    for (const JournalPosition& p : r.positions) cards << CardText(p);
    QStringList specials;
    // Each special card present is listed with its translated title in place of its label.
    const std::pair<const std::optional<JournalPosition>*, QString> named[] = {
        {&r.meaningCard, QCoreApplication::translate("JournalExport", "意味札")},
        {&r.significator, QCoreApplication::translate("JournalExport", "象徴札")},
        {&r.keyCard, QCoreApplication::translate("JournalExport", "鍵札")}};
    for (const auto& [card, title] : named) {
      if (*card) {
        // A copy, so the label change does not touch the reading.
        JournalPosition p = **card;
        p.label = title;
        specials << CardText(p);
      }
    }
    QStringList followUps;
    // Each follow-up is its ISO time, a space and its text; they are joined by line breaks, which
    // makes CsvField quote the field.
    for (const JournalFollowUp& f : r.followUps) followUps << TimeText(f.at) + QLatin1Char(' ') + f.text;
    // The numbers, times and source name the program makes go through CsvField; every text a user
    // or data file supplied goes through CsvTextField.
    const QStringList fields{CsvField(QString::number(r.id)),
                             CsvField(TimeText(r.madeAt)),
                             CsvField(JournalSourceName(r.source)),
                             CsvField(QString::number(r.spreadSlot)),
                             CsvTextField(r.spreadName),
                             CsvField(QString::number(r.cardKind)),
                             CsvTextField(r.question),
                             CsvTextField(r.notes),
                             CsvTextField(r.tags.join(QStringLiteral("; "))),
                             CsvTextField(cards.join(QStringLiteral(" / "))),
                             CsvTextField(specials.join(QStringLiteral(" / "))),
                             CsvTextField(followUps.join(QStringLiteral("\n"))),
                             CsvTextField(r.resultText)};
    text += fields.join(QLatin1Char(',')) + crLf;
  }
  // The byte order mark tells spreadsheet programs that the file is UTF-8.
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray JournalJson(const std::vector<JournalReading>& readings) {
  QJsonArray all;
  for (const JournalReading& r : readings) {
    QJsonArray positions;
    for (const JournalPosition& p : r.positions) positions << PositionJson(p);
    QJsonArray followUps;
    for (const JournalFollowUp& f : r.followUps) {
      // The ids are written as doubles, the number type QJsonValue holds.
      followUps << QJsonObject{{QStringLiteral("id"), double(f.id)},
                               {QStringLiteral("at"), TimeText(f.at)},
                               {QStringLiteral("text"), f.text}};
    }
    all << QJsonObject{{QStringLiteral("id"), double(r.id)},
                       {QStringLiteral("madeAt"), TimeText(r.madeAt)},
                       {QStringLiteral("source"), JournalSourceName(r.source)},
                       {QStringLiteral("spreadSlot"), r.spreadSlot},
                       {QStringLiteral("spreadName"), r.spreadName},
                       {QStringLiteral("cardKind"), r.cardKind},
                       {QStringLiteral("imageSet"), r.imageSet},
                       {QStringLiteral("positions"), positions},
                       {QStringLiteral("meaningCard"), PositionJson(r.meaningCard)},
                       {QStringLiteral("significator"), PositionJson(r.significator)},
                       {QStringLiteral("keyCard"), PositionJson(r.keyCard)},
                       {QStringLiteral("question"), r.question},
                       {QStringLiteral("notes"), r.notes},
                       {QStringLiteral("tags"), QJsonArray::fromStringList(r.tags)},
                       {QStringLiteral("followUps"), followUps},
                       {QStringLiteral("resultText"), r.resultText},
                       {QStringLiteral("recordKey"), r.recordKey},
                       {QStringLiteral("hasPicture"), !r.tablePng.isEmpty()}};
  }
  // Indented output, one value per line.
  return QJsonDocument(all).toJson(QJsonDocument::Indented);
}

QByteArray JournalExportBytes(const std::vector<JournalReading>& readings, JournalExportFormat format) {
  // Any format other than Csv gives JSON.
  return format == JournalExportFormat::Csv ? JournalCsv(readings) : JournalJson(readings);
}

FileReport CollectJournalReadings(JournalStore& store, const std::vector<qint64>& ids,
                                  std::vector<JournalReading>& out) {
  // On a failure, out keeps the readings loaded before it.
  out.clear();
  for (const qint64 id : ids) {
    JournalReading r;
    const FileReport report = store.reading(id, r);
    if (!report) return report;
    out.push_back(std::move(r));
  }
  return {true, {}};
}

FileReport CollectJournalReadings(JournalStore& store, const JournalFilter& filter, std::vector<JournalReading>& out) {
  std::vector<qint64> ids;
  // The readings follow the order in which store.ids returns the ids.
  const FileReport report = store.ids(filter, ids);
  if (!report) return report;
  return CollectJournalReadings(store, ids, out);
}

FileReport WriteJournalExport(const std::vector<JournalReading>& readings, JournalExportFormat format,
                              const QString& path) {
  // Written beside and renamed over: a full disk or a size limit leaves the file that was there, not
  // half of the new one, and a device or a pipe is refused rather than opened.
  const FileProblem problem = ReplaceFile(path, JournalExportBytes(readings, format));
  // An empty problem means the file was replaced.
  if (!problem) return {true, {}};
  return {false, QCoreApplication::translate("JournalExport", "ファイルに書き込めませんでした。\r\n[ %1 ] %2")
                     .arg(QDir::toNativeSeparators(path), FileProblemReason(problem))};
}

}  // namespace quillory
