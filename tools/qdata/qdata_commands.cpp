/*
 * Runs the quillory-data command line. RunQdata matches the first argument and the argument count,
 * then calls a Command member, importOrCheck or RunJournalCommand; anything unmatched prints the
 * usage and gives exit code 1. Command holds the out and err streams and a StreamMessageBoxes
 * bound to err, so the data-file writers' write errors become lines on err. Each Command member
 * reads its sources and prints their problems through report before it creates any folder or
 * writes any file. After every command, RunQdata flushes out and turns a failed write into exit
 * code 1.
 */
#include "qdata_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include "card_source.h"
#include "data_import.h"
#include "datafiles/card_meaning_files.h"
#include "datafiles/settings_file.h"
#include "journal_commands.h"
#include "platform/app_directory.h"
#include "platform/data_location.h"
#include "platform/text_files.h"
#include "settings_source.h"
#include "spread_source.h"

namespace quillory::qdata {
namespace {

// The highest slot compile-all accepts; a source whose name gives slot 0 or a slot above 250 is
// reported and not compiled.
constexpr int kSlots = 250;

// QT_TRANSLATE_NOOP only marks the text for extraction; it is translated where kUsage is passed to
// translate, in the language main loaded.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "Qdata",
    "usage: quillory-data COMMAND ...\n"
    "  compile SOURCE.spread OUT.DAT       a spread source into its spread file\n"
    "  compile-all SPREADDIR OUTDIR/DATA   every NNN-*.spread into SP<NNN>.DAT (NNN = slot 1-250)\n"
    "  dump SPn.DAT                        a spread file back to the source form\n"
    "  fields FILE                         every field of a bracketed-field data file, numbered\n"
    "  cards TAROT.txt RUNE.txt OUTDIR     DATA/CARD1-4.DAT and RUNE/RUNE1-4.DAT\n"
    "  settings SETTINGS.txt OUTDIR        DATA/TAROT.DAT\n"
    "  import WINFOLDER [DATAFOLDER] [--replace]\n"
    "                                      copies DATA, RUNE, PICT and WAV of a Windows installation into\n"
    "                                      the data folder (yours by default), keeping files you changed\n"
    "                                      unless --replace is given, then reads every file\n"
    "  check [DATAFOLDER]                  reads every file of the data folder and reports what it found\n");

// The usage of every command, as the help prints it.
QString Usage() {
  // The journal's usage is appended here, while a malformed import or check line prints kUsage
  // alone.
  return QCoreApplication::translate("Qdata", kUsage) + QCoreApplication::translate("Qdata", kJournalUsage);
}

// Checks made at the end of a file report late; shown in line order, whole-file ones last.
SourceErrors InLineOrder(SourceErrors errors) {
  std::stable_sort(errors.begin(), errors.end(), [](const SourceError& a, const SourceError& b) {
    const auto key = [](const SourceError& e) { return e.line > 0 ? e.line : std::numeric_limits<int>::max(); };
    return key(a) < key(b);
  });
  return errors;
}

// One Command serves one run; its members return the exit code, 0 or 1.
class Command {
 public:
  // messages_ writes to err, as fail and report do, so every problem lands on one stream in the
  // order it happened.
  Command(QTextStream& out, QTextStream& err) : out_(out), err_(err), messages_(err) {}

  int compile(const QString& sourcePath, const QString& outPath) {
    // The source is compiled before the folder is made, so a source that fails leaves no new
    // folder behind.
    const std::optional<SpreadDef> spread = compileFile(sourcePath);
    if (!spread) return 1;
    if (!makeFolder(QFileInfo(outPath).absolutePath())) return 1;
    // A true result from tell gives exit code 0.
    return messages_.tell(WriteTextFile(SpreadFileText(*spread), outPath)) ? 0 : 1;
  }

  int compileAll(const QString& spreadDir, const QString& dataDir) {
    const QDir dir(spreadDir);
    if (!dir.exists()) return fail(spreadDir, QCoreApplication::translate("Qdata", "no such folder"));
    // Exactly one to three digits, then a hyphen: "7-cross.spread" gives slot 7, while
    // "0012-x.spread" does not match and counts as slot 0.
    static const QRegularExpression sourceName(QStringLiteral("^(\\d{1,3})-.+\\.spread$"));
    QMap<int, QString> sources;
    bool failed = false;
    // Names come sorted, so when two files claim a slot, the one first by name keeps it:
    // "05-a.spread" takes slot 5 and "5-b.spread" is reported.
    for (const QString& name : dir.entryList({QStringLiteral("*.spread")}, QDir::Files, QDir::Name)) {
      const QString path = dir.filePath(name);
      const QRegularExpressionMatch m = sourceName.match(name);
      // A name that does not match gets slot 0, which the range check below rejects.
      const int slot = m.hasMatch() ? m.captured(1).toInt() : 0;
      if (slot < 1 || slot > kSlots) {
        fail(path, QCoreApplication::translate("Qdata",
                                               "a spread source is named NNN-name.spread, NNN being its slot 1-250"));
        failed = true;
      } else if (sources.contains(slot)) {
        fail(path,
             QCoreApplication::translate("Qdata", "slot %1 is taken by %2 as well").arg(slot).arg(sources.value(slot)));
        failed = true;
      } else {
        sources.insert(slot, path);
      }
    }
    QMap<int, SpreadDef> spreads;
    // Every source is compiled even after one fails, so a single run reports the errors of all of
    // them.
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
      std::optional<SpreadDef> spread = compileFile(it.value());
      if (spread) {
        spreads.insert(it.key(), *spread);
      } else {
        failed = true;
      }
    }
    // Nothing is written unless every source compiles, so the data tree is never half new.
    if (failed) return 1;
    if (!makeFolder(dataDir)) return 1;
    for (auto it = spreads.cbegin(); it != spreads.cend(); ++it) {
      // QMap walks the slots in ascending order; the number is not padded, so slot 7 becomes
      // SP7.DAT.
      const QString path = QDir(dataDir).filePath(QStringLiteral("SP%1.DAT").arg(it.key()));
      // The first failed write stops the run; files written before it stay.
      if (!messages_.tell(WriteTextFile(SpreadFileText(it.value()), path))) return 1;
    }
    // The singular or plural message is chosen by the count of spreads written.
    out_ << (spreads.size() == 1 ? QCoreApplication::translate("Qdata", "wrote %1 spread file to %2")
                                 : QCoreApplication::translate("Qdata", "wrote %1 spread files to %2"))
                .arg(spreads.size())
                .arg(QDir::toNativeSeparators(dataDir))
         << '\n';
    return 0;
  }

  int dump(const QString& path) {
    const QString text = ReadTextFile(path);
    // An empty file gets the same message as one that cannot be read.
    if (text.isEmpty()) return fail(path, QCoreApplication::translate("Qdata", "cannot be read or is empty"));
    const SpreadDump dump = DumpSpreadFile(text);
    // Only the source goes to out and the notes go to err, so redirecting out captures just the
    // source form.
    out_ << dump.source;
    for (const QString& note : dump.notes) err_ << path << ": note: " << note << '\n';
    return 0;
  }

  int fields(const QString& path) {
    const QString text = ReadTextFile(path);
    if (text.isEmpty()) return fail(path, QCoreApplication::translate("Qdata", "cannot be read or is empty"));
    const FieldFile fields = ParseFields(text);
    // Fields are numbered from 0; an empty field prints only its "[n]".
    for (qsizetype f = 0; f < fields.size(); ++f) {
      out_ << '[' << f << ']';
      if (!fields[f].isEmpty()) out_ << ' ' << VisibleFieldText(fields[f]);
      out_ << '\n';
    }
    return 0;
  }

  int cards(const QString& tarotPath, const QString& runePath, const QString& outDir) {
    // Both sources are parsed before either failure returns, so the problems of both files are
    // printed.
    const std::optional<CardSourceResult> tarot = parseCards(tarotPath, kTarotCards);
    const std::optional<CardSourceResult> rune = parseCards(runePath, kRuneCards);
    if (!tarot || !rune) return 1;
    TarotMeaningTable tarotTable;
    RuneMeaningTable runeTable;
    // The tables are filled from index 1, while the parse results count from 0.
    for (int i = 1; i <= kTarotCards; ++i) tarotTable[i] = tarot->cards[i - 1];
    for (int i = 1; i <= kRuneCards; ++i) runeTable[i] = rune->cards[i - 1];

    if (!makeFolder(QDir(outDir).filePath(QStringLiteral("DATA"))) ||
        !makeFolder(QDir(outDir).filePath(QStringLiteral("RUNE")))) {
      return 1;
    }
    // The writers are given outDir as the program folder, and DATA and RUNE were created beneath
    // it just above.
    const AppDirectory appDir(outDir);
    QString loadedVersion;
    const DataFileContext files{appDir, loadedVersion};
    // For each of the four kinds the tarot file is written, then the rune file; the first failed
    // write ends the command.
    for (const CardTextKind kind :
         {CardTextKind::Name, CardTextKind::Upright, CardTextKind::Reversed, CardTextKind::Common}) {
      if (!messages_.tell(WriteTarotMeanings(files, kind, tarotTable)) ||
          !messages_.tell(WriteRuneMeanings(files, kind, runeTable))) {
        return 1;
      }
    }
    return 0;
  }

  int settings(const QString& sourcePath, const QString& outDir) {
    QString readError;
    const std::optional<QString> source = ReadSourceFile(sourcePath, readError);
    if (!source) return fail(sourcePath, readError);
    // Members the source does not set keep the values the reader gives a file that holds only the
    // version.
    Settings settings = SettingsOfEmptyFile();
    const SettingsSourceResult result = ApplySettingsSource(*source, settings);
    // Warnings print even when there are errors; with any error, nothing is written.
    if (!report(sourcePath, result.errors, result.warnings)) return 1;
    if (!makeFolder(QDir(outDir).filePath(QStringLiteral("DATA")))) return 1;
    const AppDirectory appDir(outDir);
    QString loadedVersion;
    return messages_.tell(WriteSettings({appDir, loadedVersion}, settings)) ? 0 : 1;
  }

 private:
  // Always 1, the exit code of a failed command.
  int fail(const QString& path, const QString& message) {
    err_ << FormatSourceError(QDir::toNativeSeparators(path), {0, message}) << '\n';
    return 1;
  }

  // Prints the problems; true when there are no errors.
  bool report(const QString& path, const SourceErrors& errors, const SourceErrors& warnings) {
    const QString shown = QDir::toNativeSeparators(path);
    // All warnings print before any error, each group in line order.
    for (const SourceError& w : InLineOrder(warnings)) err_ << FormatSourceError(shown, w, u"warning") << '\n';
    for (const SourceError& e : InLineOrder(errors)) err_ << FormatSourceError(shown, e) << '\n';
    return errors.isEmpty();
  }

  // Returns nullopt once the problems have been printed; warnings alone do not stop the compile.
  std::optional<SpreadDef> compileFile(const QString& path) {
    QString readError;
    const std::optional<QString> source = ReadSourceFile(path, readError);
    if (!source) {
      fail(path, readError);
      return std::nullopt;
    }
    SpreadCompileResult result = CompileSpreadSource(*source);
    if (!report(path, result.errors, result.warnings)) return std::nullopt;
    return std::move(result.spread);
  }

  std::optional<CardSourceResult> parseCards(const QString& path, int count) {
    QString readError;
    const std::optional<QString> source = ReadSourceFile(path, readError);
    if (!source) {
      fail(path, readError);
      return std::nullopt;
    }
    CardSourceResult result = ParseCardSource(*source, count);
    // Card sources yield no warnings, so an empty list is passed.
    if (!report(path, result.errors, {})) return std::nullopt;
    return result;
  }

  bool makeFolder(const QString& path) {
    // mkpath also succeeds when the folder already exists.
    if (QDir().mkpath(path)) return true;
    fail(path, QCoreApplication::translate("Qdata", "cannot create the folder"));
    return false;
  }

  QTextStream& out_;
  QTextStream& err_;
  StreamMessageBoxes messages_;
};

}  // namespace

void StreamMessageBoxes::inform(const QString& text) {
  // Only CR LF pairs become spaces, so a box text of several lines prints as one line.
  err_ << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
}

bool StreamMessageBoxes::confirm(const QString& text, bool defaultYes) {
  // Nobody can answer, so the question is printed and the default answer is taken.
  inform(text);
  return defaultYes;
}

QString VisibleFieldText(const QString& field) {
  QString text = field;
  // CR and LF are escaped one at a time, so a CR LF pair shows as \r\n.
  text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
  return text;
}

namespace {

// import and check: options anywhere after the command; the data folder defaults to the user's.
// -1 for a command line that does not fit.
int importOrCheck(const QStringList& args, QTextStream& out, QTextStream& err) {
  QStringList positional;
  ImportRequest request;
  // --replace and --defaults count only for import; --defaults with no value after it, or any
  // other "--" argument, makes the line malformed.
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == u"--replace" && args[0] == u"import") {
      request.replace = true;
    } else if (args[i] == u"--defaults" && args[0] == u"import" && i + 1 < args.size()) {
      request.defaultsDir = args[++i];
    } else if (args[i].startsWith(u"--")) {
      return -1;
    } else {
      positional << args[i];
    }
  }
  const bool importing = args[0] == u"import";
  // import takes one or two positional arguments and check takes none or one; "import WINFOLDER"
  // alone uses the user's data folder.
  if (positional.size() != (importing ? 1 : 0) && positional.size() != (importing ? 2 : 1)) return -1;
  // When given, the data folder is always the last positional argument.
  const QString dataFolder = positional.size() == (importing ? 2 : 1) ? positional.last() : UserDataFolder();
  if (!importing) {
    if (!QFileInfo(dataFolder).isDir()) {
      err << QCoreApplication::translate("Qdata", "%1: no such folder").arg(QDir::toNativeSeparators(dataFolder))
          << '\n';
      return 1;
    }
    out << QCoreApplication::translate("Qdata", "reading every file of %1:").arg(QDir::toNativeSeparators(dataFolder))
        << '\n';
    // Any nonzero survey result becomes exit code 1.
    return SurveyDataFolder(dataFolder, out, err) == 0 ? 0 : 1;
  }
  request.source = positional[0];
  request.dataFolder = dataFolder;
  // An explicit --defaults wins; otherwise the installed defaults folder is used when it exists,
  // and otherwise the field stays empty.
  if (request.defaultsDir.isEmpty()) {
    const QString installed = InstalledDefaultsFolder(QCoreApplication::applicationDirPath());
    if (QFileInfo(installed).isDir()) request.defaultsDir = installed;
  }
  return ImportWindowsData(request, out, err);
}

}  // namespace

int RunQdata(const QStringList& args, QTextStream& out, QTextStream& err) {
  Command command(out, err);
  // value(0) gives an empty string when there are no arguments, which ends in the usage and exit
  // code 1.
  const QString name = args.value(0);
  const qsizetype count = args.size() - 1;
  int code = -1;
  if (name == u"compile" && count == 2) {
    code = command.compile(args[1], args[2]);
  } else if (name == u"compile-all" && count == 2) {
    code = command.compileAll(args[1], args[2]);
  } else if (name == u"dump" && count == 1) {
    code = command.dump(args[1]);
  } else if (name == u"fields" && count == 1) {
    code = command.fields(args[1]);
  } else if (name == u"cards" && count == 3) {
    code = command.cards(args[1], args[2], args[3]);
  } else if (name == u"settings" && count == 2) {
    code = command.settings(args[1], args[2]);
  } else if (name == u"import" || name == u"check") {
    code = importOrCheck(args, out, err);
    // -1 means the command line did not fit, not that the command failed.
    if (code < 0) {
      err << QCoreApplication::translate("Qdata", kUsage);
      code = 1;
    }
  } else if (name == u"journal") {
    code = RunJournalCommand(args, out, err);
    if (code < 0) {
      err << Usage();
      code = 1;
    }
  } else if (name == u"help" || name == u"--help" || name == u"-h") {
    out << Usage();
    code = 0;
  } else {
    err << Usage();
    code = 1;
  }
  // Output cut short by a full disk, a size limit or a closed pipe is a failed command, not a
  // success with half its results.
  out.flush();
  // The stream's status is checked only after the flush, which is where buffered output reaches
  // the device and where a write can fail.
  if (out.status() != QTextStream::Ok) {
    err << (out.device() ? QCoreApplication::translate("Qdata", "the output could not be written: %1")
                               .arg(out.device()->errorString())
                         : QCoreApplication::translate("Qdata", "the output could not be written"))
        << '\n';
    code = 1;
  }
  // err is flushed last, so the message about out reaches the user before the exit.
  err.flush();
  return code;
}

}  // namespace quillory::qdata
