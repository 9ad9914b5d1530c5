#include "journal/journal_export.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "journal/journal_store.h"

namespace quillory {
namespace {

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
QString CsvField(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) &&
      !text.contains(QLatin1Char('\n'))) {
    return text;
  }
  return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString CardText(const JournalPosition& p) {
  QString text = p.label.isEmpty() ? p.cardName : p.label + QStringLiteral(": ") + p.cardName;
  if (p.reversed) text += QStringLiteral("（逆位置）");
  if (p.excluded) text += QStringLiteral("（除外）");
  return text;
}

QString TimeText(const QDateTime& at) {
  return at.isValid() ? at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate) : QString();
}

QJsonValue PositionJson(const std::optional<JournalPosition>& card) {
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
    const std::pair<const std::optional<JournalPosition>*, QString> named[] = {
        {&r.meaningCard, QStringLiteral("意味札")},
        {&r.significator, QStringLiteral("象徴札")},
        {&r.keyCard, QStringLiteral("鍵札")}};
    for (const auto& [card, title] : named) {
      if (*card) {
        JournalPosition p = **card;
        p.label = title;
        specials << CardText(p);
      }
    }
    QStringList followUps;
    for (const JournalFollowUp& f : r.followUps) followUps << TimeText(f.at) + QLatin1Char(' ') + f.text;
    const QStringList fields{QString::number(r.id),
                             TimeText(r.madeAt),
                             JournalSourceName(r.source),
                             QString::number(r.spreadSlot),
                             r.spreadName,
                             QString::number(r.cardKind),
                             r.question,
                             r.notes,
                             r.tags.join(QStringLiteral("; ")),
                             cards.join(QStringLiteral(" / ")),
                             specials.join(QStringLiteral(" / ")),
                             followUps.join(QStringLiteral("\n")),
                             r.resultText};
    QStringList quoted;
    for (const QString& f : fields) quoted << CsvField(f);
    text += quoted.join(QLatin1Char(',')) + crLf;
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
  return QJsonDocument(all).toJson(QJsonDocument::Indented);
}

QByteArray JournalExportBytes(const std::vector<JournalReading>& readings, JournalExportFormat format) {
  return format == JournalExportFormat::Csv ? JournalCsv(readings) : JournalJson(readings);
}

FileReport CollectJournalReadings(JournalStore& store, const std::vector<qint64>& ids,
                                  std::vector<JournalReading>& out) {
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
  const FileReport report = store.ids(filter, ids);
  if (!report) return report;
  return CollectJournalReadings(store, ids, out);
}

FileReport WriteJournalExport(const std::vector<JournalReading>& readings, JournalExportFormat format,
                              const QString& path) {
  QSaveFile file(path);
  const QByteArray bytes = JournalExportBytes(readings, format);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return {false, QStringLiteral("ファイルに書き込めませんでした。\r\n") + QDir::toNativeSeparators(path) +
                       QStringLiteral("\r\n") + file.errorString()};
  }
  return {true, {}};
}

}  // namespace quillory
