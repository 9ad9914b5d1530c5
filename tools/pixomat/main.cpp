#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "pixomat/deck_converter.h"
#include "pixomat/picture_generator.h"
#include "pixomat/picture_writer.h"
#include "pixomat/program_icon.h"
#include "pixomat/table_pictures.h"

namespace {

using namespace quillory::pixomat;

void Print(FILE* stream, const QString& text) {
  std::fputs(text.toUtf8().constData(), stream);
  std::fputc('\n', stream);
}

int Usage() {
  Print(
      stderr,
      QStringLiteral(
          "使い方:\n"
          "  pixomat generate OUTDIR\n"
          "      五つのタロット画像セット、ルーン、背景 (BACK01-10)、BAR_U、BAR_D、WAKU、MENU_BK を OUTDIR に描きます\n"
          "  pixomat convert SRCFOLDER OUTDIR --set N [--map FILE]\n"
          "      SRCFOLDER のカード画像 (1.png … 78.png、裏面 79.png、または対応表 FILE) を画像セット N (1-5) "
          "に変換します\n"
          "  pixomat splash FILE.png\n"
          "      起動画面の画像 (600x444) を描きます\n"
          "  pixomat icon OUTDIR\n"
          "      プログラムのアイコンを 16、24、32、48、64、128、256 ピクセルで OUTDIR に描きます"));
  return 2;
}

QString Numbers(const QList<int>& numbers) {
  QStringList parts;
  for (int n : numbers) parts.append(QString::number(n));
  return parts.join(QLatin1Char(' '));
}

int Generate(const QString& outputDir) {
  QElapsedTimer timer;
  timer.start();
  const GenerateResult result = GeneratePictures(outputDir);
  for (const QString& failure : result.failures) Print(stderr, failure);
  Print(stdout, QStringLiteral("%1 個の画像を %2 に書き出しました (%3 秒)")
                    .arg(result.written.size())
                    .arg(QDir::toNativeSeparators(outputDir))
                    .arg(timer.elapsed() / 1000.0, 0, 'f', 1));
  return result.failures.isEmpty() ? 0 : 1;
}

int Convert(const QStringList& arguments) {
  QStringList positional;
  int imageSet = 0;
  QString mapFile;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--set") && i + 1 < arguments.size()) {
      bool number = false;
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
  if (positional.size() != 2 || imageSet == 0) return Usage();

  const ConvertResult result = ConvertDeck(positional[0], positional[1], imageSet, mapFile);
  if (!result.error.isEmpty()) {
    Print(stderr, result.error);
    return 1;
  }
  for (const QString& skipped : result.skipped) Print(stderr, skipped);
  for (const QString& path : result.written) Print(stdout, path);
  Print(stdout,
        QStringLiteral("画像セット %1 に %2 枚のカードを書き出しました").arg(imageSet).arg(result.converted.size()));
  if (!result.missing.isEmpty()) {
    Print(stdout, QStringLiteral("画像の無いカード番号: ") + Numbers(result.missing));
  }
  return result.ok() ? 0 : 1;
}

int Splash(const QString& file) {
  const QFileInfo info(file);
  const QString failure = WritePicture(DrawSplash(), info.absolutePath(), info.fileName());
  if (!failure.isEmpty()) {
    Print(stderr, failure);
    return 1;
  }
  Print(stdout, QDir::toNativeSeparators(file));
  return 0;
}

int Icon(const QString& outputDir) {
  if (!QDir().mkpath(outputDir)) {
    Print(stderr, QDir::toNativeSeparators(outputDir) + QStringLiteral(" を作れません"));
    return 1;
  }
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString path = QDir(outputDir).filePath(QStringLiteral("quillory-%1.png").arg(size));
    if (!DrawProgramIcon(size).save(path)) {
      Print(stderr, QDir::toNativeSeparators(path) + QStringLiteral(" を書けません"));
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
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.size() == 2 && arguments[0] == QLatin1String("generate")) return Generate(arguments[1]);
  if (arguments.size() >= 1 && arguments[0] == QLatin1String("convert")) return Convert(arguments.mid(1));
  if (arguments.size() == 2 && arguments[0] == QLatin1String("splash")) return Splash(arguments[1]);
  if (arguments.size() == 2 && arguments[0] == QLatin1String("icon")) return Icon(arguments[1]);
  return Usage();
}
