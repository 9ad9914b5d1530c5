/*
 * Runs the journal subcommands of the command-line tool: import, list, show, export and stats.
 * RunJournalCommand builds one JournalCommand per call; run first parses every option into the
 * filter and fields, then picks the subcommand by its name and the number of positional arguments.
 * Subcommands that filter resolve --card, then open the journal store of the data folder. Most
 * store results pass through checked, which writes a failing report to err. A run returns -1 for a
 * command line that fits no form, 1 for a refused value or a failure, and 0 otherwise.
 */
#include "journal_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

#include "datafiles/card_kind.h"
#include "journal/history_import.h"
#include "journal/journal_export.h"
#include "journal/journal_search.h"
#include "journal/journal_statistics.h"
#include "journal/journal_store.h"
#include "platform/app_directory.h"
#include "platform/data_location.h"

namespace quillory::qdata {

// Marked with QT_TRANSLATE_NOOP only, so the usage text is translated where it is printed, not
// here.
const char* const kJournalUsage = QT_TRANSLATE_NOOP(
    "Qdata",
    "  journal import [--from FOLDER]      the history (DATA/LOG0-10.DAT) of the data folder or of FOLDER,\n"
    "                                      a Windows one too, into the journal; a reading is taken once\n"
    "  journal list [FILTER] [--format text|csv|json] [--limit N] [--offset N]\n"
    "                                      the readings of the journal, newest first\n"
    "  journal show ID                     one reading whole\n"
    "  journal export [FILTER] [--ids ID,...] --format csv|json [--output FILE]\n"
    "  journal stats [FILTER] [--format text|json]\n"
    "                                      how often each card came up, the suits, reversed cards, months\n"
    "    FILTER: --text WORDS --from YYYY-MM-DD --to YYYY-MM-DD --spread NAME --card NO|NAME --tag TAG\n"
    "            --kind tarot|rune; every journal command takes --data FOLDER (yours by default)\n");

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The store's messages are for a message box; on a stream they take one line.
QString OneLine(const QString& text) {
  // CR LF is replaced before lone LF, so "a\r\nb" becomes "a b" with one space, not two.
  return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), u' ');
}

// A kind that is neither tarot nor rune is shown as its number rather than dropped.
QString KindName(int kind) {
  if (IsTarot(kind)) return QStringLiteral("tarot");
  if (IsRune(kind)) return QStringLiteral("rune");
  return QString::number(kind);
}

QString Percent(int part, int whole) {
  // One decimal place, with "-" when there is nothing to divide by. For 3 reversed of 8 cards this
  // gives "37.5%".
  return whole == 0 ? QStringLiteral("-") : QString::number(100.0 * part / whole, 'f', 1) + QLatin1Char('%');
}

// A device or a pipe named on the command line (/dev/stdout, a pipe to another program) cannot be
// replaced, so it is written straight, and the write and the close are both checked: a full
// device or a reader that went away must not pass for a written export.
bool WriteThrough(const QByteArray& bytes, const QString& path, QString& why) {
  QFile file(path);
  // Unbuffered, so each write goes straight to the device instead of waiting in QFile's buffer.
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
  why = file.errorString();
  file.close();
  // The error is checked again after close, so a failure that shows up only when closing turns a
  // seemingly full write into false.
  if (written && file.error() != QFileDevice::NoError) {
    why = file.errorString();
    return false;
  }
  return written;
}

class JournalCommand {
 public:
  // The streams are held by reference and must outlive the command.
  JournalCommand(QTextStream& out, QTextStream& err) : out_(out), err_(err) {}

  // -1 when the command line does not fit.
  int run(const QStringList& args) {
    // args[0] is the word before the subcommand; args[1] is the subcommand and the rest are its
    // arguments.
    if (args.size() < 2) return -1;
    const QString sub = args[1];
    // A refused value has already been explained on err, so it returns 1. An unknown or valueless
    // option is not explained and returns -1, for the caller's usage text.
    if (!parse(sub, args.mid(2))) return parseFailed_ ? 1 : -1;
    // The note only warns that the search was shortened; it does not stop the command.
    if (const SearchWords words = BoundedSearch(filter_.text); words.cut) {
      err_ << QCoreApplication::translate("Qdata", "note: too many search words; searched for the first %1 only")
                  .arg(words.terms.size())
           << '\n';
    }
    if (sub == u"import" && positional_.isEmpty()) return import();
    if (sub == u"list" && positional_.isEmpty()) return list();
    if (sub == u"show" && positional_.size() == 1) return show(positional_[0]);
    // Export has no text form, so without --format csv or json the command line does not fit.
    if (sub == u"export" && positional_.isEmpty() && format_) return exportReadings();
    if (sub == u"stats" && positional_.isEmpty()) return stats();
    return -1;
  }

 private:
  // Options anywhere after the subcommand; false for an unknown one or one without its value.
  bool parse(const QString& sub, const QStringList& args) {
    // Every argument starting with "--" takes the next one as its value, so no option is a bare
    // flag. Anything else is positional, whatever its place among the options.
    for (qsizetype i = 0; i < args.size(); ++i) {
      const QString& a = args[i];
      if (!a.startsWith(u"--")) {
        positional_ << a;
        continue;
      }
      // An option at the very end, with no value after it, fails the parse.
      if (i + 1 >= args.size()) return false;
      const QString value = args[++i];
      if (a == u"--data") {
        dataFolder_ = value;
      } else if (a == u"--from" && sub == u"import") {
        // The logs of another folder.
        logsFrom_ = value;
      } else if (a == u"--from") {
        if (!setDate(value, filter_.from)) return false;
      } else if (a == u"--to") {
        if (!setDate(value, filter_.to)) return false;
      } else if (a == u"--text") {
        filter_.text = value;
      } else if (a == u"--spread") {
        filter_.spreadName = value;
      } else if (a == u"--tag") {
        filter_.tag = value;
      } else if (a == u"--card") {
        card_ = value;
      } else if (a == u"--kind") {
        if (value == u"tarot" || value == u"0") {
          // Kind 0 is tarot and 1 is rune, the same numbers resolveCard and KindName use.
          filter_.cardKind = 0;
        } else if (value == u"rune" || value == u"1") {
          filter_.cardKind = 1;
        } else {
          return refuse(QCoreApplication::translate("Qdata", "--kind is tarot or rune, not %1").arg(value));
        }
      } else if (a == u"--format") {
        if (value == u"csv") {
          format_ = JournalExportFormat::Csv;
        } else if (value == u"json") {
          format_ = JournalExportFormat::Json;
        } else if (value == u"text") {
          // "text" clears the format, which makes list and stats print text and makes export not
          // fit.
          format_.reset();
        } else {
          return refuse(QCoreApplication::translate("Qdata", "--format is text, csv or json, not %1").arg(value));
        }
      } else if (a == u"--output") {
        output_ = value;
      } else if (a == u"--limit" || a == u"--offset") {
        bool ok = false;
        const int n = value.toInt(&ok);
        // Negative numbers and anything that does not parse as an int are refused with a message.
        if (!ok || n < 0)
          return refuse(QCoreApplication::translate("Qdata", "%1 takes a number, not %2").arg(a, value));
        (a == u"--limit" ? limit_ : offset_) = n;
      } else if (a == u"--ids") {
        // Empty parts are skipped and each part is trimmed, so "3, 5,,7" gives 3, 5 and 7. A
        // repeated --ids adds to the list rather than replacing it.
        for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
          bool ok = false;
          const qint64 id = part.trimmed().toLongLong(&ok);
          if (!ok) return refuse(QCoreApplication::translate("Qdata", "--ids takes numbers, not %1").arg(part));
          ids_.push_back(id);
        }
      } else {
        return false;
      }
    }
    return true;
  }

  bool setDate(const QString& value, std::optional<QDate>& date) {
    // Only the ISO form is accepted; "2024-2-1" is refused because the month and day need two
    // digits.
    const QDate d = QDate::fromString(value, Qt::ISODate);
    if (!d.isValid())
      return refuse(QCoreApplication::translate("Qdata", "a date is written YYYY-MM-DD, not %1").arg(value));
    date = d;
    return true;
  }

  // Sets parseFailed_ so run returns 1, since the message already told what was wrong, instead of
  // -1.
  bool refuse(const QString& message) {
    err_ << message << '\n';
    parseFailed_ = true;
    return false;
  }

  // --data wins; without it the user's own data folder is used.
  QString dataFolder() const { return dataFolder_.isEmpty() ? UserDataFolder() : dataFolder_; }

  // Opens the journal of the data folder; false, with the message told, when it cannot.
  bool openStore() {
    const QString folder = dataFolder();
    if (!QFileInfo(folder).isDir()) {
      err_ << QCoreApplication::translate("Qdata", "%1: no such folder").arg(Shown(folder)) << '\n';
      return false;
    }
    // The journal path is derived from the data folder, so --data decides which journal every
    // subcommand reads.
    const FileReport opened = store_.open(JournalPath(AppDirectory(folder)));
    if (!opened) err_ << OneLine(opened.message) << '\n';
    return opened.ok;
  }

  // --card as a number, or as a card's name in the data folder's card texts.
  bool resolveCard() {
    // Without --card the filter keeps no card number.
    if (card_.isEmpty()) return true;
    bool ok = false;
    const int number = card_.toInt(&ok);
    // A number sets only cardNo; the kind stays as --kind left it, so "--card 13" matches card 13
    // of both kinds unless --kind was given.
    if (ok) {
      filter_.cardNo = number;
      return true;
    }
    const CardMeanings texts = ReadCardTexts(AppDirectory(dataFolder()));
    // Tarot is searched before rune, and the first exact, case-sensitive name match wins and also
    // fixes the kind.
    for (const int kind : {0, 1}) {
      if (filter_.cardKind && *filter_.cardKind != kind) continue;
      const int count = kind == 0 ? kTarotCards : kRuneCards;
      for (int n = 1; n <= count; ++n) {
        // The tables are read from index 1 to count, so index n is card n.
        const QString& name = kind == 0 ? texts.Tarot[size_t(n)].Name : texts.Rune[size_t(n)].Name;
        if (name == card_) {
          filter_.cardNo = n;
          filter_.cardKind = kind;
          return true;
        }
      }
    }
    err_ << QCoreApplication::translate("Qdata", "no card is named %1").arg(card_) << '\n';
    // The card texts are read without collecting problems, so a failed read shows up only as this
    // message.
    return false;
  }

  bool fail(const FileReport& report) {
    err_ << OneLine(report.message) << '\n';
    return false;
  }

  // The store is opened first, so a journal that cannot be opened stops the import before any log
  // folder is checked.
  int import() {
    if (!openStore()) return 1;
    const QString from = logsFrom_.isEmpty() ? dataFolder() : logsFrom_;
    if (!QFileInfo(from).isDir()) {
      err_ << QCoreApplication::translate("Qdata", "%1: no such folder").arg(Shown(from)) << '\n';
      return 1;
    }
    QStringList problems;
    // Card names come from the data folder even when the logs come from --from; problems reading
    // them are only notes.
    const CardMeanings texts = ReadCardTexts(AppDirectory(dataFolder()), &problems);
    for (const QString& p : problems) err_ << "note: " << OneLine(p) << '\n';
    const HistoryImportReport report = ImportHistory(store_, AppDirectory(from), texts);
    for (const QString& p : report.problems) err_ << OneLine(p) << '\n';
    if (!report.ok) {
      err_ << OneLine(report.message) << '\n';
      return 1;
    }
    out_ << QCoreApplication::translate("Qdata", "history of %1: %2 imported, %3 already in the journal, %4 unreadable")
                .arg(Shown(from), QString::number(report.imported), QString::number(report.alreadyThere),
                     QString::number(report.unreadable))
         << '\n';
    // The report is printed even when logs were unreadable, but any unreadable log makes the exit
    // code 1.
    return report.unreadable == 0 ? 0 : 1;
  }

  int list() {
    if (!resolveCard() || !openStore()) return 1;
    // With a format, the same page of summaries is fetched in full by id and written as an export,
    // so --limit and --offset apply to csv and json too.
    if (format_) {
      std::vector<qint64> ids;
      std::vector<JournalSummary> page;
      if (!checked(store_.list(filter_, limit_, offset_, page))) return 1;
      for (const JournalSummary& s : page) ids.push_back(s.id);
      std::vector<JournalReading> readings;
      if (!checked(CollectJournalReadings(store_, ids, readings))) return 1;
      out_ << QString::fromUtf8(JournalExportBytes(readings, *format_));
      return 0;
    }
    std::vector<JournalSummary> page;
    // Summaries come newest first; at most limit_ of them are shown, after offset_ are passed
    // over.
    if (!checked(store_.list(filter_, limit_, offset_, page))) return 1;
    for (const JournalSummary& s : page) {
      out_ << s.id << "  " << s.madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")) << "  " << s.spreadName << "  ("
           << KindName(s.cardKind) << ", " << JournalSourceName(s.source) << ")";
      if (!s.question.isEmpty()) out_ << "  " << OneLine(s.question);
      if (!s.tags.isEmpty()) out_ << "  #" << s.tags.join(QStringLiteral(" #"));
      out_ << "\n    " << s.cardNames.join(QStringLiteral(" / ")) << '\n';
    }
    qint64 total = 0;
    // The total is counted separately with the same filter, so "200 of 350 readings" shows how
    // much the limit cut off.
    if (!checked(store_.count(filter_, total))) return 1;
    out_ << (total == 1 ? QCoreApplication::translate("Qdata", "%1 of %2 reading")
                        : QCoreApplication::translate("Qdata", "%1 of %2 readings"))
                .arg(page.size())
                .arg(total)
         << '\n';
    return 0;
  }

  int show(const QString& idText) {
    bool ok = false;
    // The id is checked before the store is opened, so a bad id never touches the journal.
    const qint64 id = idText.toLongLong(&ok);
    if (!ok) {
      err_ << QCoreApplication::translate("Qdata", "a reading is named by its number, not %1").arg(idText) << '\n';
      return 1;
    }
    if (!openStore()) return 1;
    JournalReading r;
    if (!checked(store_.reading(id, r))) return 1;
    const QString reversed = QCoreApplication::translate("Qdata", " reversed");
    out_ << QCoreApplication::translate("Qdata", "reading %1").arg(r.id) << '\n'
         << QCoreApplication::translate("Qdata", "made:     %1")
                .arg(r.madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
         << '\n'
         << QCoreApplication::translate("Qdata", "source:   %1").arg(JournalSourceName(r.source)) << '\n'
         << QCoreApplication::translate("Qdata", "spread:   %1").arg(r.spreadName)
         << (r.spreadSlot > 0 ? QCoreApplication::translate("Qdata", " (slot %1)").arg(r.spreadSlot) : QString())
         << '\n'
         << QCoreApplication::translate("Qdata", "kind:     %1").arg(KindName(r.cardKind)) << '\n';
    if (!r.question.isEmpty()) out_ << QCoreApplication::translate("Qdata", "question: %1").arg(r.question) << '\n';
    if (!r.tags.isEmpty())
      out_ << QCoreApplication::translate("Qdata", "tags:     %1").arg(r.tags.join(QStringLiteral(", "))) << '\n';
    for (const JournalPosition& p : r.positions) {
      out_ << "  " << p.order << ". " << p.label << ": " << p.cardName << " (" << p.cardNo << ")"
           << (p.reversed ? reversed : QString())
           << (p.excluded ? QCoreApplication::translate("Qdata", " left out") : QString()) << '\n';
    }
    // The titles stay untranslated in the table and are translated at output time; unset cards are
    // not printed.
    const std::pair<const std::optional<JournalPosition>*, const char*> specials[] = {
        {&r.meaningCard, QT_TRANSLATE_NOOP("Qdata", "meaning card")},
        {&r.significator, QT_TRANSLATE_NOOP("Qdata", "significator")},
        {&r.keyCard, QT_TRANSLATE_NOOP("Qdata", "key card")}};
    for (const auto& [card, title] : specials) {
      if (*card) {
        out_ << "  " << QCoreApplication::translate("Qdata", title) << ": " << (*card)->cardName
             << ((*card)->reversed ? reversed : QString()) << '\n';
      }
    }
    if (!r.notes.isEmpty()) out_ << QCoreApplication::translate("Qdata", "notes:") << '\n' << r.notes << '\n';
    for (const JournalFollowUp& f : r.followUps) {
      out_ << QCoreApplication::translate("Qdata", "follow-up %1: %2")
                  .arg(f.at.toString(QStringLiteral("yyyy-MM-dd HH:mm")), f.text)
           << '\n';
    }
    // The stored picture is not written out; only its size in bytes is shown.
    if (!r.tablePng.isEmpty())
      out_ << QCoreApplication::translate("Qdata", "picture:  %1 bytes").arg(r.tablePng.size()) << '\n';
    return 0;
  }

  int exportReadings() {
    if (!resolveCard() || !openStore()) return 1;
    std::vector<JournalReading> readings;
    // With --ids the chosen readings are exported and the filter is not used at all; without them
    // every reading matching the filter is exported, with no limit.
    const FileReport collected = ids_.empty() ? CollectJournalReadings(store_, filter_, readings)
                                              : CollectJournalReadings(store_, ids_, readings);
    if (!checked(collected)) return 1;
    if (output_.isEmpty()) {
      out_ << QString::fromUtf8(JournalExportBytes(readings, *format_));
      return 0;
    }
    const QFileInfo target(output_);
    // An existing path that is neither a file nor a folder, such as a device or a pipe, is written
    // straight. Everything else goes through WriteJournalExport.
    if (target.exists() && !target.isFile() && !target.isDir()) {
      QString why;
      if (!WriteThrough(JournalExportBytes(readings, *format_), output_, why)) {
        err_ << QCoreApplication::translate("Qdata", "%1: cannot be written: %2").arg(Shown(output_), why) << '\n';
        return 1;
      }
    } else if (!checked(WriteJournalExport(readings, *format_, output_))) {
      return 1;
    }
    out_ << (readings.size() == 1 ? QCoreApplication::translate("Qdata", "wrote %1 reading to %2")
                                  : QCoreApplication::translate("Qdata", "wrote %1 readings to %2"))
                .arg(readings.size())
                .arg(Shown(output_))
         << '\n';
    return 0;
  }

  int stats() {
    // Statistics have no csv form, so --format csv makes the command line not fit.
    if (format_ == JournalExportFormat::Csv) return -1;
    if (!resolveCard() || !openStore()) return 1;
    JournalStatistics s;
    if (!checked(ComputeJournalStatistics(store_, filter_, s))) return 1;
    if (format_ == JournalExportFormat::Json) {
      out_ << QString::fromUtf8(QJsonDocument(statsJson(s)).toJson(QJsonDocument::Indented));
      return 0;
    }
    out_ << QCoreApplication::translate("Qdata", "readings: %1").arg(s.readings) << '\n';
    out_ << QCoreApplication::translate("Qdata", "tarot cards: %1, reversed %2 (%3)")
                .arg(QString::number(s.tarot.cards), QString::number(s.tarot.reversed),
                     Percent(s.tarot.reversed, s.tarot.cards))
         << '\n';
    // The five tarot groups, each as a count and as a share of all tarot cards drawn.
    for (int g = 0; g < 5; ++g) {
      out_ << "  " << TarotGroupName(TarotGroup(g)) << ": " << s.tarotGroups[size_t(g)] << " ("
           << Percent(s.tarotGroups[size_t(g)], s.tarot.cards) << ")\n";
    }
    out_ << QCoreApplication::translate("Qdata", "rune cards: %1, reversed %2 (%3)")
                .arg(QString::number(s.rune.cards), QString::number(s.rune.reversed),
                     Percent(s.rune.reversed, s.rune.cards))
         << '\n';
    out_ << QCoreApplication::translate("Qdata", "cards:") << '\n';
    for (const CardTally& c : s.cards) {
      out_ << "  " << KindName(c.cardKind) << ' ' << c.cardNo << ' ' << c.cardName << ": "
           << QCoreApplication::translate("Qdata", "%1 (upright %2, reversed %3)")
                  .arg(c.total())
                  .arg(c.upright)
                  .arg(c.reversed)
           << '\n';
    }
    out_ << QCoreApplication::translate("Qdata", "months:") << '\n';
    for (const MonthTally& m : s.months)
      out_ << "  " << m.month.toString(QStringLiteral("yyyy-MM")) << ": " << m.readings << '\n';
    return 0;
  }

  // The JSON keys and group names are fixed strings, so a script reading the output does not
  // depend on the tool's language.
  static QJsonObject statsJson(const JournalStatistics& s) {
    QJsonObject groups;
    // Keys a script reads: the written names, whatever language the tool speaks.
    static const char16_t* const kGroupKeys[] = {u"大アルカナ", u"剣", u"棒", u"聖杯", u"金貨"};
    // The group names are written in the order of TarotGroup indexes 0 to 4, matching tarotGroups.
    for (int g = 0; g < 5; ++g) groups.insert(QString::fromUtf16(kGroupKeys[g]), s.tarotGroups[size_t(g)]);
    QJsonArray cards;
    for (const CardTally& c : s.cards) {
      cards << QJsonObject{{QStringLiteral("kind"), KindName(c.cardKind)}, {QStringLiteral("cardNo"), c.cardNo},
                           {QStringLiteral("name"), c.cardName},           {QStringLiteral("upright"), c.upright},
                           {QStringLiteral("reversed"), c.reversed},       {QStringLiteral("total"), c.total()}};
    }
    QJsonArray months;
    for (const MonthTally& m : s.months) {
      months << QJsonObject{{QStringLiteral("month"), m.month.toString(QStringLiteral("yyyy-MM"))},
                            {QStringLiteral("readings"), m.readings}};
    }
    const auto kind = [](const KindTally& k) {
      return QJsonObject{{QStringLiteral("cards"), k.cards}, {QStringLiteral("reversed"), k.reversed}};
    };
    return QJsonObject{{QStringLiteral("readings"), s.readings}, {QStringLiteral("tarot"), kind(s.tarot)},
                       {QStringLiteral("rune"), kind(s.rune)},   {QStringLiteral("tarotGroups"), groups},
                       {QStringLiteral("cards"), cards},         {QStringLiteral("months"), months}};
  }

  // Turns a failed report into a printed message and false, so callers can return 1 in one line.
  bool checked(const FileReport& report) { return report.ok || fail(report); }

  QTextStream& out_;
  QTextStream& err_;
  // Opened by openStore only once parsing succeeded and any --card was resolved.
  JournalStore store_;
  // Filled by the parser, and by resolveCard for --card.
  JournalFilter filter_;
  // The raw --card value, kept apart until resolveCard turns it into cardNo and possibly cardKind.
  QString card_;
  QString dataFolder_;
  QString logsFrom_;
  QString output_;
  // Empty means text output.
  std::optional<JournalExportFormat> format_;
  // When not empty, export takes exactly these readings.
  std::vector<qint64> ids_;
  // The page size for list when no --limit is given.
  int limit_ = 200;
  int offset_ = 0;
  QStringList positional_;
  // Separates a refused value, exit code 1, from an unknown option, -1.
  bool parseFailed_ = false;
};

}  // namespace

// A fresh command for each call, so no options carry over from one call to the next.
int RunJournalCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
  JournalCommand command(out, err);
  return command.run(args);
}

}  // namespace quillory::qdata
