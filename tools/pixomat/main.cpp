/*
 * Command-line entry point of pixomat. main picks a subcommand from the first argument and hands
 * the rest to Generate, Convert, ExportDeck, Splash or Icon. Each handler parses its own options
 * and calls the drawing, conversion or export routine. It prints failures to stderr and paths or a
 * summary to stdout, then returns the process exit code. An unrecognised command or a malformed
 * option list falls through to Usage, which prints the help and returns 2, while the handlers
 * return 0 on success and 1 on failure.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "datafiles/card_meaning_files.h"
#include "decks/image_set_export.h"
#include "decks/open_deck.h"
#include "pixomat/card_list.h"
#include "pixomat/deck_converter.h"
#include "pixomat/picture_generator.h"
#include "pixomat/picture_writer.h"
#include "pixomat/program_icon.h"
#include "pixomat/shipped_decks.h"
#include "pixomat/table_pictures.h"
#include "platform/app_directory.h"

namespace {

using namespace quillory;
using namespace quillory::pixomat;

// Looks text up in the "Pixomat" translation context; the literals are also wrapped in
// QT_TRANSLATE_NOOP so the extraction tool finds them.
QString Tr(const char* text) { return QCoreApplication::translate("Pixomat", text); }

// Writes the text as UTF-8 followed by a newline, so Japanese messages reach the stream byte for
// byte whatever the console's locale.
void Print(FILE* stream, const QString& text) {
  std::fputs(text.toUtf8().constData(), stream);
  std::fputc('\n', stream);
}

// Prints the help to stderr and returns 2, so a script can tell bad usage apart from a run that
// failed (1).
int Usage() {
  Print(stderr,
        Tr(QT_TRANSLATE_NOOP(
            "Pixomat",
            "使い方:\n"
            "  pixomat generate OUTDIR\n"
            "      五つのタロット画像セット、ルーン、背景 (BACK01-10)、BAR_U、BAR_D、WAKU、MENU_BK を OUTDIR に描き、\n"
            "      タロット画像セットを SVG のデッキとして OUTDIR/DECKS/quillory-set-1 … 5 にも書き出します\n"
            "  pixomat convert SRCFOLDER OUTDIR --set N [--map FILE]\n"
            "      SRCFOLDER のカード画像 (1.png … 78.png、裏面 79.png、または対応表 FILE) を画像セット N (1-5) "
            "に変換します\n"
            "  pixomat export-deck DATADIR OUTDIR --set N [--id ID] [--name NAME]\n"
            "      データフォルダー DATADIR の画像セット N (1-5) を、オープン形式のデッキとして OUTDIR/ID "
            "に書き出します\n"
            "      (カードの名前と絵の説明は DATADIR/DATA のカードの文章から。ID の既定は quillory-export-set-N)\n"
            "  pixomat export-deck DECKFOLDER OUTDIR [--id ID] [--name NAME]\n"
            "      deck.toml のあるデッキ DECKFOLDER を OUTDIR/ID に書き出し直します (ID "
            "と名前の既定は元のデッキのもの)\n"
            "  pixomat splash FILE.png\n"
            "      起動画面の画像 (600x444) を描きます\n"
            "  pixomat icon OUTDIR\n"
            "      プログラムのアイコンを 16、24、32、48、64、128、256 ピクセルで OUTDIR に描きます")));
  return 2;
}

// Joins the numbers with single spaces, e.g. {3, 17, 78} gives "3 17 78"; an empty list gives an
// empty string.
QString Numbers(const QList<int>& numbers) {
  QStringList parts;
  for (int n : numbers) parts.append(QString::number(n));
  return parts.join(QLatin1Char(' '));
}

int Generate(const QStringList& arguments) {
  // Exactly one output folder is taken; a lone argument starting with "--" is treated as a
  // misplaced option rather than a folder name.
  if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) return Usage();
  const QString& outputDir = arguments[0];

  QElapsedTimer timer;
  timer.start();
  GenerateResult result = GeneratePictures(outputDir);
  // The shipped decks 1..kImageSetCount go into the same folder after the pictures; their written
  // files and failures are merged in, so the count covers both and a failure in either gives exit
  // code 1.
  const GenerateResult decks = GenerateShippedDecks(outputDir, NumbersUpTo(kImageSetCount));
  result.written += decks.written;
  result.failures += decks.failures;
  for (const QString& failure : result.failures) Print(stderr, failure);
  // Elapsed milliseconds are shown as seconds with one decimal, e.g. 2345 ms prints as 2.3.
  Print(stdout, Tr(QT_TRANSLATE_NOOP("Pixomat", "%1 個のファイルを %2 に書き出しました (%3 秒)"))
                    .arg(result.written.size())
                    .arg(QDir::toNativeSeparators(outputDir))
                    .arg(timer.elapsed() / 1000.0, 0, 'f', 1));
  return result.failures.isEmpty() ? 0 : 1;
}

int Convert(const QStringList& arguments) {
  QStringList positional;
  int imageSet = 0;
  QString mapFile;
  // Options may sit anywhere among the positionals; "--set" or "--map" as the last argument has no
  // value, so it falls to the "--" branch and gives usage.
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--set") && i + 1 < arguments.size()) {
      bool number = false;
      // A value that is not a number gives usage; a parsed 0 also gives usage below, because 0
      // stands for "not given", and other values are passed on unchecked here.
      imageSet = arguments[++i].toInt(&number);
      if (!number) return Usage();
    } else if (argument == QLatin1String("--map") && i + 1 < arguments.size()) {
      mapFile = arguments[++i];
    } else if (argument.startsWith(QLatin1String("--"))) {
      return Usage();
    } else {
      positional.append(argument);
    }
  }
  // Needs exactly SRCFOLDER and OUTDIR plus a non-zero set number.
  if (positional.size() != 2 || imageSet == 0) return Usage();

  const ConvertResult result = ConvertDeck(positional[0], positional[1], imageSet, mapFile);
  // A non-empty error is printed alone and ends with 1, without listing any skipped or written
  // files.
  if (!result.error.isEmpty()) {
    Print(stderr, result.error);
    return 1;
  }
  // Skipped notes go to stderr and written paths to stdout, so the path list can be piped on its
  // own.
  for (const QString& skipped : result.skipped) Print(stderr, skipped);
  for (const QString& path : result.written) Print(stdout, path);
  Print(stdout, Tr(QT_TRANSLATE_NOOP("Pixomat", "画像セット %1 に %2 枚のカードを書き出しました"))
                    .arg(imageSet)
                    .arg(result.converted.size()));
  // Missing card numbers are only reported; the exit code comes from result.ok().
  if (!result.missing.isEmpty()) {
    Print(stdout, Tr(QT_TRANSLATE_NOOP("Pixomat", "画像の無いカード番号: ")) + Numbers(result.missing));
  }
  return result.ok() ? 0 : 1;
}

// The card names and 共通 texts the program shows from the data folder's card text files; a name the
// files lack is pixomat's own.
void ReadProgramCardTexts(const QString& dataFolder, ExportedDeckInfo& info) {
  // The data folder is opened by absolute path, with an empty version string in the file context.
  const AppDirectory appDir(QFileInfo(dataFolder).absoluteFilePath());
  QString version;
  const DataFileContext files{appDir, version};
  TarotMeaningTable names{};
  TarotMeaningTable common{};
  // Reads the name table and the common-text table in turn; a failed read with a message is
  // printed but not fatal, and it leaves that table's entries empty for the loop below.
  for (const auto& [kind, table] : {std::pair{CardTextKind::Name, &names}, std::pair{CardTextKind::Common, &common}}) {
    const CardFileReport report = ReadTarotMeanings(files, kind, *table);
    if (report.status != CardFileResult::Done && !report.message.isEmpty()) Print(stderr, report.message);
  }
  // The tables are indexed by card number 1..kTarotFaceCount while info's arrays are zero-based,
  // so card 1 lands in slot 0.
  for (int card = 1; card <= kTarotFaceCount; ++card) {
    // A name that is blank after trimming falls back to pixomat's own name from TarotCardAt;
    // common texts are copied as read, empty or not.
    const QString name = names[size_t(card)].Name.trimmed();
    info.names[size_t(card - 1)] = name.isEmpty() ? TarotCardAt(card).name : name;
    info.commonTexts[size_t(card - 1)] = common[size_t(card)].Common;
  }
}

int ExportDeck(const QStringList& arguments) {
  QStringList positional;
  QString setText;
  QString id;
  QString name;
  // Unlike Convert, --set is kept as text so that each export mode can check it in its own way.
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == QLatin1String("--set") && hasValue) {
      setText = arguments[++i];
    } else if (argument == QLatin1String("--id") && hasValue) {
      id = arguments[++i];
    } else if (argument == QLatin1String("--name") && hasValue) {
      name = arguments[++i];
    } else if (argument.startsWith(QLatin1String("--"))) {
      return Usage();
    } else {
      positional.append(argument);
    }
  }
  if (positional.size() != 2) return Usage();
  const QString& source = positional[0];
  const QString& outputRoot = positional[1];
  // The source must be an existing folder before either mode is chosen.
  if (!QFileInfo(source).isDir()) {
    Print(stderr, Tr(QT_TRANSLATE_NOOP("Pixomat", "フォルダー %1 がありません")).arg(QDir::toNativeSeparators(source)));
    return 1;
  }

  ExportedDeckInfo info;
  ImageSetExportResult result;
  QString deckFolder;
  // A folder holding deck.toml is re-exported as an open deck; any other folder is treated as a
  // data folder with classic image sets, which needs --set.
  if (QFileInfo(QDir(source).filePath(QStringLiteral("deck.toml"))).isFile()) {
    // --set has no meaning for an existing deck, so giving one is an error rather than being
    // ignored.
    if (!setText.isEmpty()) {
      Print(stderr, Tr(QT_TRANSLATE_NOOP("Pixomat",
                                         "%1 はデッキのフォルダーです。--set は画像セットを書き出すときだけ使えます"))
                        .arg(QDir::toNativeSeparators(source)));
      return 1;
    }
    const OpenDeckRead read = ReadOpenDeck(source);
    if (!read.deck) {
      Print(stderr, read.error);
      return 1;
    }
    const OpenDeck& deck = *read.deck;
    // --id and --name override the deck's own values; author, license, attribution and description
    // are copied unchanged.
    info.id = id.isEmpty() ? deck.id : id;
    info.name = name.isEmpty() ? deck.name : name;
    info.author = deck.author;
    info.license = deck.license;
    info.attribution = deck.attribution;
    info.description = deck.description;
    // The deck is written to OUTDIR/ID, so a different --id gives a separate folder.
    deckFolder = QDir(outputRoot).filePath(info.id);
    result = ExportOpenDeck(deck, info, deckFolder);
  } else {
    bool number = false;
    const int imageSet = setText.toInt(&number);
    // Accepts 1..kImageSetCount; a missing --set prints a prompt, and a non-number or out-of-range
    // value is quoted back in the error.
    if (!number || imageSet < 1 || imageSet > kImageSetCount) {
      Print(stderr, setText.isEmpty()
                        ? Tr(QT_TRANSLATE_NOOP("Pixomat", "--set で画像セットの番号 (1-5) を指定してください"))
                        : Tr(QT_TRANSLATE_NOOP("Pixomat", "画像セットの番号「%1」は使えません (1-5)")).arg(setText));
      return 1;
    }
    // With no --id, set 3 becomes "quillory-export-set-3".
    info.id = id.isEmpty() ? QStringLiteral("quillory-export-set-%1").arg(imageSet) : id;
    // The default name uses the character U+FF10 plus the set number (set 3 gives U+FF13) and the
    // source's absolute path.
    info.name = name.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Pixomat", "デッキ%1 (%2)"))
                                     .arg(QChar(0xFF10 + imageSet))
                                     .arg(QFileInfo(source).absoluteFilePath())
                               : name;
    // The card names and texts are filled in before the export so that they are written with the
    // deck.
    ReadProgramCardTexts(source, info);
    deckFolder = QDir(outputRoot).filePath(info.id);
    // The exporter takes a zero-based set index, so set N is passed as N - 1.
    result = ExportClassicImageSet(source, imageSet - 1, info, deckFolder);
  }
  if (!result.ok()) {
    Print(stderr, result.error);
    return 1;
  }
  Print(stdout, Tr(QT_TRANSLATE_NOOP("Pixomat", "デッキ「%1」を %2 に書き出しました (%3 個のファイル)"))
                    .arg(info.name, QDir::toNativeSeparators(deckFolder))
                    .arg(result.written.size()));
  // Cards without pictures are listed, but the export still ends with 0.
  if (!result.missingCards.isEmpty())
    Print(stdout, Tr(QT_TRANSLATE_NOOP("Pixomat", "絵の無いカード番号: ")) + Numbers(result.missingCards));
  return 0;
}

int Splash(const QString& file) {
  const QFileInfo info(file);
  // The path is split into an absolute folder and a file name for WritePicture, which returns a
  // non-empty message on failure.
  const QString failure = WritePicture(DrawSplash(), info.absolutePath(), info.fileName());
  if (!failure.isEmpty()) {
    Print(stderr, failure);
    return 1;
  }
  Print(stdout, QDir::toNativeSeparators(file));
  return 0;
}

int Icon(const QString& outputDir) {
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(outputDir)) {
    Print(stderr, Tr(QT_TRANSLATE_NOOP("Pixomat", "%1 を作れません")).arg(QDir::toNativeSeparators(outputDir)));
    return 1;
  }
  // One PNG per size, named quillory-SIZE.png; the first save that fails stops the loop with 1,
  // and the sizes already written are kept.
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString path = QDir(outputDir).filePath(QStringLiteral("quillory-%1.png").arg(size));
    if (!DrawProgramIcon(size).save(path)) {
      Print(stderr, Tr(QT_TRANSLATE_NOOP("Pixomat", "%1 を書けません")).arg(QDir::toNativeSeparators(path)));
      return 1;
    }
    Print(stdout, QDir::toNativeSeparators(path));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The build machine has no display; the fonts still need a GUI application.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // Drops the program name. Commands match exactly and case-sensitively; generate, convert and
  // export-deck check their remaining arguments themselves, while splash and icon need exactly one
  // argument, so anything extra gives usage.
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.size() >= 1 && arguments[0] == QLatin1String("generate")) return Generate(arguments.mid(1));
  if (arguments.size() >= 1 && arguments[0] == QLatin1String("convert")) return Convert(arguments.mid(1));
  if (arguments.size() >= 1 && arguments[0] == QLatin1String("export-deck")) return ExportDeck(arguments.mid(1));
  if (arguments.size() == 2 && arguments[0] == QLatin1String("splash")) return Splash(arguments[1]);
  if (arguments.size() == 2 && arguments[0] == QLatin1String("icon")) return Icon(arguments[1]);
  return Usage();
}
