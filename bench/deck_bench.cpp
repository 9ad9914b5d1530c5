// Decks in the open tarot deck format against the classic set: three generated 78-card decks with a
// back (h1200 JPEG, h2400 PNG, scalable SVG) and the classic set of the runtime tree, each measured
// where the program draws faces: the backs loaded at start, the first paint of a reading's table
// (ten faces put and the scene rendered once), the real-deck picker opening and the time until all
// 78 thumbnails have arrived, the card of the day's face, and the peak memory of a child process
// that does a whole reading's faces and the picker at device pixel ratio 1 and 2.
//   cmake --build build-bench --target deck_bench runtime_data &&
//   QT_QPA_PLATFORM=offscreen build-bench/bench/deck_bench [--decks DIR] [benchmark options]
// The decks are drawn into a temporary folder on every run (about two minutes, most of it
// compressing the PNG faces), or once into DIR with --decks and taken from there afterwards.
// The table, picker and card of the day run at the screen's ratio: QT_SCALE_FACTOR=2 for a scaled
// screen. The children run this program again as
//   deck_bench --peak-memory DECK_FOLDER|classic
// with QT_SCALE_FACTOR set, and print their peak resident size.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "datafiles/card_meaning_files.h"
#include "datafiles/spread_file.h"
#include "decks/card_ids.h"
#include "decks/open_deck.h"
#include "display/card_faces.h"
#include "display/image_sets.h"
#include "display/table_scene.h"
#include "realdeck/card_picker.h"
#include "realdeck/real_deck_window.h"
#include "session/app_context.h"
#include "silent_messages.h"

namespace {

using namespace quillory;

const QString kRuntime = QStringLiteral(QUILLORY_BENCH_RUNTIME "/");
const QString kClassic = QStringLiteral("classic");
// The table of a 1280 × 800 screen, as the shipped spreads are laid out for.
const QSize kTableInner(1264, 746);
const QSize kTableOuter(1280, 800);
// ケルト十字: ten positions, one of them sideways.
constexpr int kCelticCrossSlot = 3;
// The card of the day's picture box and the least ratio it draws at.
const QSize kDayPicture(240, 380);
constexpr qreal kDayRatio = 2.0;

// ---------------------------------------------------------------------------------------------
// The generated decks.

struct DeckKind {
  const char* id;
  const char* folder;     // h1200, h2400, scalable
  const char* extension;  // of the faces
  QSize rasterSize;       // of the raster faces, and of the back
};

const DeckKind kDeckKinds[] = {
    {"bench-jpeg-h1200", "h1200", "jpg", QSize(695, 1200)},
    {"bench-png-h2400", "h2400", "png", QSize(1390, 2400)},
    {"bench-svg", "scalable", "svg", QSize(695, 1200)},
};

// An illustration-like picture: a graded ground, lit shapes with outlines, hatching and paper grain,
// so it compresses as painted or scanned cards do (a PNG of 1390 × 2400 about 4 MB, a JPEG of
// 695 × 1200 at quality 90 about 250 KB), not as a flat test card.
QImage PaintIllustration(QSize size, quint32 seed) {
  QRandomGenerator random(seed);
  auto colour = [&random](int alpha = 255) {
    return QColor::fromHsv(random.bounded(360), 60 + random.bounded(160), 90 + random.bounded(160), alpha);
  };
  const double w = size.width();
  const double h = size.height();
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, h);
  ground.setColorAt(0, colour());
  ground.setColorAt(0.6, colour());
  ground.setColorAt(1, colour());
  painter.fillRect(image.rect(), ground);
  for (int i = 0; i < 40; ++i) {
    const QPointF centre(random.bounded(w), random.bounded(h));
    const double radius = w * (0.05 + random.bounded(0.35));
    QRadialGradient light(centre, radius, centre - QPointF(radius / 3, radius / 3));
    light.setColorAt(0, colour(230));
    light.setColorAt(1, colour(120));
    painter.setBrush(light);
    painter.setPen(QPen(colour(), w / 200.0 * (1 + random.bounded(3))));
    if (i % 3 == 0) {
      painter.drawEllipse(centre, radius, radius * (0.5 + random.bounded(1.0)));
      continue;
    }
    QPainterPath path;
    path.moveTo(centre);
    const int turns = 3 + random.bounded(4);
    for (int k = 0; k < turns; ++k) {
      path.cubicTo(random.bounded(w), random.bounded(h), random.bounded(w), random.bounded(h),
                   centre.x() + random.bounded(2 * radius) - radius, centre.y() + random.bounded(2 * radius) - radius);
    }
    path.closeSubpath();
    painter.drawPath(path);
  }
  painter.setBrush(Qt::NoBrush);
  for (int i = 0; i < 120; ++i) {
    painter.setPen(QPen(colour(200), w / 400.0 * (1 + random.bounded(2))));
    const QPointF from(random.bounded(w), random.bounded(h));
    painter.drawLine(from, from + QPointF(random.bounded(w / 4), random.bounded(h / 8)));
  }
  painter.setPen(QPen(QColor(30, 20, 10), w / 60.0));
  painter.drawRect(QRectF(w / 40, w / 40, w - w / 20, h - w / 20));
  painter.end();
  quint32 noise = seed * 2654435761u + 1;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      const int n = int(noise % 7u) - 3;
      const QRgb p = line[x];
      line[x] =
          qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255), std::clamp(qBlue(p) + n, 0, 255));
    }
  }
  return image;
}

// An SVG face of a few dozen KB: gradients, filled and stroked curves, as drawing programs export.
QByteArray DrawSvg(quint32 seed) {
  QRandomGenerator random(seed);
  auto colour = [&random] {
    return QColor::fromHsv(random.bounded(360), 60 + random.bounded(160), 90 + random.bounded(160)).name();
  };
  auto number = [&random](int limit) { return QString::number(random.bounded(limit * 10) / 10.0, 'f', 1); };
  QString svg = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1100\" height=\"1900\" viewBox=\"0 0 1100 1900\">\n<defs>\n");
  svg += QStringLiteral(
             "<linearGradient id=\"ground\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
             "stop-color=\"%1\"/><stop offset=\"0.6\" stop-color=\"%2\"/><stop offset=\"1\" "
             "stop-color=\"%3\"/></linearGradient>\n")
             .arg(colour(), colour(), colour());
  for (int g = 0; g < 12; ++g) {
    svg += QStringLiteral(
               "<radialGradient id=\"light%1\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\"><stop offset=\"0\" "
               "stop-color=\"%2\"/><stop offset=\"0.7\" stop-color=\"%3\"/><stop offset=\"1\" "
               "stop-color=\"%4\" stop-opacity=\"0.6\"/></radialGradient>\n")
               .arg(g)
               .arg(colour(), colour(), colour());
  }
  svg += QStringLiteral("</defs>\n<rect width=\"1100\" height=\"1900\" fill=\"url(#ground)\"/>\n");
  for (int i = 0; i < 110; ++i) {
    QString d = QStringLiteral("M%1 %2").arg(number(1100), number(1900));
    const int turns = 3 + random.bounded(4);
    for (int k = 0; k < turns; ++k) {
      d += QStringLiteral(" C%1 %2 %3 %4 %5 %6")
               .arg(number(1100), number(1900), number(1100), number(1900), number(1100), number(1900));
    }
    svg += QStringLiteral(
               "<path d=\"%1 Z\" fill=\"url(#light%2)\" fill-opacity=\"0.%3\" stroke=\"%4\" "
               "stroke-width=\"%5\" stroke-linejoin=\"round\"/>\n")
               .arg(d)
               .arg(random.bounded(12))
               .arg(5 + random.bounded(5))
               .arg(colour())
               .arg(1 + random.bounded(8));
  }
  for (int i = 0; i < 60; ++i) {
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"2\"/>\n")
               .arg(number(1100), number(1900), number(1100), number(1900), colour());
  }
  svg += QStringLiteral(
      "<rect x=\"27\" y=\"27\" width=\"1046\" height=\"1846\" fill=\"none\" stroke=\"#1e140a\" "
      "stroke-width=\"18\"/>\n</svg>\n");
  return svg.toUtf8();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WriteImage(const QString& path, const QImage& image, const char* format) {
  QDir().mkpath(QFileInfo(path).path());
  QImageWriter writer(path, format);
  if (QByteArray(format) == "jpg") writer.setQuality(90);
  return writer.write(image);
}

// The deck of a kind in root/<id>, made unless a complete one is there from an earlier run.
QString MakeDeck(const QString& root, const DeckKind& kind) {
  const QString folder = QDir(root).filePath(QLatin1String(kind.id));
  const QString done = folder + QStringLiteral("/.complete");
  if (QFileInfo::exists(done)) return folder;
  QDir(folder).removeRecursively();
  std::fprintf(stderr, "deck_bench: drawing %s into %s\n", kind.id, qPrintable(folder));
  const QString toml = QStringLiteral(
                           "[deck]\nid = \"%1\"\nschema_version = \"1.0\"\nname = \"%1\"\nversion = \"1.0\"\n"
                           "author = \"deck_bench\"\nlicense = \"CC0-1.0\"\n\n"
                           "[card_backs]\ndefault = \"default\"\n\n"
                           "[card_backs.variants.default]\nname = \"Default\"\nimage = \"card_backs/default.png\"\n")
                           .arg(QLatin1String(kind.id));
  if (!WriteBytes(folder + QStringLiteral("/deck.toml"), toml.toUtf8())) return {};
  const bool svg = QByteArray(kind.extension) == "svg";
  for (int card = 1; card <= kOpenDeckCardCount; ++card) {
    const QString path =
        QStringLiteral("%1/%2/%3.%4")
            .arg(folder, QLatin1String(kind.folder), CanonicalFaceStem(card), QLatin1String(kind.extension));
    const bool written = svg ? WriteBytes(path, DrawSvg(quint32(card)))
                             : WriteImage(path, PaintIllustration(kind.rasterSize, quint32(card)), kind.extension);
    if (!written) return {};
  }
  if (!WriteImage(folder + QStringLiteral("/card_backs/default.png"), PaintIllustration(kind.rasterSize, 79), "png"))
    return {};
  WriteBytes(done, QByteArray());
  return folder;
}

// ---------------------------------------------------------------------------------------------
// The program as far as the measures need it.

// The context and table as the program has them once started: the shipped decks known, the chosen
// deck read (none for the classic set), the card names and the backs loaded.
struct Program {
  explicit Program(const QString& deck, bool backs = true) : context(kRuntime, messages) {
    // As LoadChosenDeck finds them in a portable run.
    context.decks.setShippedRoots({context.appDir.path(u"DECKS")});
    if (deck != kClassic) {
      OpenDeckRead read = ReadOpenDeck(deck);
      if (!read.deck) std::fprintf(stderr, "deck_bench: %s\n", qPrintable(read.error));
      context.decks.choose(std::move(read.deck));
    }
    ReadTarotMeanings(context.dataFiles(), CardTextKind::Name, context.cards.Tarot);
    table.setTableSize(kTableInner, kTableOuter);
    if (backs) LoadBackImages(context, table);
  }

  // A ケルト十字 dealt with ten cards from across the deck, some reversed, face down in place.
  void dealCelticCross() {
    ReadSpreadFile(context.dataFiles(), kCelticCrossSlot, kTableInner, 1, context.spread);
    static constexpr int kCards[] = {1, 9, 17, 21, 25, 38, 44, 53, 66, 78};
    for (int i = 1; i <= 10; ++i) {
      context.deck.SlotCard[size_t(i)] = qint16(kCards[i - 1]);
      context.deck.SlotOrientation[size_t(i)] = qint16(i % 3 == 0 ? 1 : 0);
      const SpreadPosition& position = context.spread.Positions[size_t(i)];
      PictureBox* box = table.cardBox(i);
      box->setPicture(table.backImages()[position.Placement == 1 ? 2 : 0]);
      box->moveTo(position.CardX - box->width() / 2, position.CardY - box->height() / 2);
      box->show();
    }
  }

  // The ten faces put and the table drawn once, as the first paint after a reading shows them.
  QImage openAndPaint() {
    for (int i = 1; i <= 10; ++i) LoadSlotImage(context, table, i);
    const qreal ratio = ScreenPixelRatio();
    QImage picture(kTableInner * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    table.render(&painter, QRectF(QPointF(), kTableInner), QRectF(QPointF(), kTableInner));
    painter.end();
    return picture;
  }

  SilentMessages messages;
  AppContext context;
  TableScene table;
};

SpreadDef TenCards() {
  SpreadDef spread;
  spread.PositionCount = 10;
  spread.Program = QStringLiteral("10232804");
  spread.StepCount = 4;
  for (int card = 1; card <= 78; ++card) spread.DeckList += QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
  return spread;
}

// Lets the picker's decodes arrive until none is pending or `limitMs` has passed; the faces still
// being decoded.
int AwaitThumbnails(const CardPicker& picker, qint64 limitMs) {
  QElapsedTimer clock;
  clock.start();
  while (picker.thumbnailsPending() > 0 && clock.elapsed() < limitMs) {
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return picker.thumbnailsPending();
}

double Ms(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// ---------------------------------------------------------------------------------------------
// The measures. Each deck is a folder, or kClassic for the classic set alone.

void BM_ReadDeck(benchmark::State& state, const QString& deck) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadOpenDeck(deck));
}

// Start-up's part: the backs of the classic set and of the chosen deck, four ways up.
void BM_BacksAtStart(benchmark::State& state, const QString& deck) {
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>(deck, false);
    state.ResumeTiming();
    LoadBackImages(program->context, program->table);
    state.PauseTiming();
    program.reset();
    state.ResumeTiming();
  }
}

void BM_TableFirstPaint(benchmark::State& state, const QString& deck) {
  int decoded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>(deck);
    program->dealCelticCross();
    const auto decodes = [&program] {
      return program->context.pictures.decodeCount() + int(program->context.decks.decodedFaces().count());
    };
    const int before = decodes();
    state.ResumeTiming();
    benchmark::DoNotOptimize(program->openAndPaint());
    state.PauseTiming();
    decoded = decodes() - before;
    program.reset();
    state.ResumeTiming();
  }
  state.counters["faces_decoded"] = decoded;
  state.counters["ratio"] = ScreenPixelRatio();
}

// The time to show is what the benchmark reports; all_thumbnails_ms is from the same start until
// the last of the 78 pictures is in.
void BM_PickerOpens(benchmark::State& state, const QString& deck) {
  const SpreadDef spread = TenCards();
  double allMs = 0;
  int missing = 0;
  for (auto _ : state) {
    auto program = std::make_unique<Program>(deck);
    QElapsedTimer clock;
    clock.start();
    {
      RealDeckWindow window(program->context, spread);
      window.show();
      QApplication::processEvents();
      state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
      missing = AwaitThumbnails(*window.picker(), 60000);
      allMs += Ms(clock);
    }
    // Nothing of one opening runs on into the next.
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
  }
  state.counters["all_thumbnails_ms"] = benchmark::Counter(allMs, benchmark::Counter::kAvgIterations);
  state.counters["thumbnails_missing"] = missing;
}

void BM_CardOfDayFace(benchmark::State& state, const QString& deck) {
  int card = 0;
  bool drawn = true;
  for (auto _ : state) {
    state.PauseTiming();
    // A new program each time: the day's card is decoded once, never taken from memory.
    auto program = std::make_unique<Program>(deck);
    card = (card + 6) % 78 + 1;
    state.ResumeTiming();
    const std::optional<QPixmap> face =
        LoadCardFaceToFit(program->context, 0, QChar('P'), card, kDayPicture, kDayRatio);
    benchmark::DoNotOptimize(face);
    state.PauseTiming();
    drawn = drawn && face && !face->isNull();
    program.reset();
    state.ResumeTiming();
  }
  state.counters["all_drawn"] = drawn ? 1 : 0;
}

// One child process per run; the peak resident size of each (MiB), the median reported.
std::map<QString, double> gClassicPeak;  // by ratio

void BM_PeakMemory(benchmark::State& state, const QString& deck, const QString& ratio) {
  constexpr int kRuns = 3;
  std::vector<double> peaks;
  double childMs = 0;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      QProcess child;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      environment.insert(QStringLiteral("QT_SCALE_FACTOR"), ratio);
      child.setProcessEnvironment(environment);
      child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      QElapsedTimer clock;
      clock.start();
      child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-memory"), deck});
      child.waitForFinished(300000);
      childMs += Ms(clock);
      const QByteArray out = child.readAllStandardOutput();
      bool ok = false;
      const QList<QByteArray> fields = out.trimmed().split(' ');
      const double kib = fields.size() > 1 && fields[0] == "peak_kib" ? fields[1].toDouble(&ok) : 0;
      if (child.exitCode() != 0 || !ok) {
        state.SkipWithError("the child process failed");
        return;
      }
      peaks.push_back(kib / 1024.0);
    }
  }
  std::sort(peaks.begin(), peaks.end());
  const double median = peaks[peaks.size() / 2];
  state.counters["peak_MiB"] = median;
  state.counters["peak_max_MiB"] = peaks.back();
  state.counters["child_ms"] = childMs / double(peaks.size());
  if (deck == kClassic) {
    gClassicPeak[ratio] = median;
  } else if (const auto classic = gClassicPeak.find(ratio); classic != gClassicPeak.end()) {
    state.counters["over_classic_MiB"] = median - classic->second;
  }
}

// The peak resident size of this program image, in KiB: VmHWM, not getrusage's ru_maxrss, which
// a child keeps from the process it was forked from (here the benchmark itself, already larger than
// a whole reading with the classic set).
long PeakKib() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

// The child: a whole reading's faces on the table, the card of the day and the picker with all its
// pictures, at the screen's ratio (QT_SCALE_FACTOR); prints the peak resident size in KiB, and
// ru_maxrss beside it. DECK_BENCH_TRACE=1 shows the peak after each part on stderr.
int PeakMemoryChild(const QString& deck) {
  const bool trace = qEnvironmentVariableIsSet("DECK_BENCH_TRACE");
  // The kernel brings the high-water mark up to date only now and then; the largest read counts.
  long peak = 0;
  auto mark = [trace, &peak](const char* part) {
    peak = std::max(peak, PeakKib());
    if (trace) std::fprintf(stderr, "%-8s peak %ld KiB\n", part, peak);
  };
  {
    mark("start");
    Program program(deck);
    mark("program");
    program.dealCelticCross();
    const QImage table = program.openAndPaint();
    mark("table");
    const std::optional<QPixmap> day =
        LoadCardFaceToFit(program.context, 0, QChar('P'), 21, kDayPicture, std::max(kDayRatio, ScreenPixelRatio()));
    mark("day");
    RealDeckWindow window(program.context, TenCards());
    window.show();
    QApplication::processEvents();
    const int missing = AwaitThumbnails(*window.picker(), 120000);
    mark("picker");
    if (table.isNull() || !day || missing > 0) {
      std::fprintf(stderr, "deck_bench: the child's reading did not draw everything (%d thumbnails missing)\n",
                   missing);
      return 1;
    }
  }
  QThreadPool::globalInstance()->waitForDone();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  mark("end");
  std::printf("peak_kib %ld maxrss_kib %ld\n", peak, usage.ru_maxrss);
  return peak > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (qstrcmp(argv[i], "--peak-memory") == 0) {
      QApplication application(argc, argv);
      return PeakMemoryChild(QString::fromLocal8Bit(argv[i + 1]));
    }
  }
  QApplication application(argc, argv);
  QString root;
  std::unique_ptr<QTemporaryDir> temporary;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (qstrcmp(argv[i], "--decks") == 0 && i + 1 < argc) {
      root = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
      QDir().mkpath(root);
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (root.isEmpty()) {
    temporary = std::make_unique<QTemporaryDir>();
    root = temporary->path();
  }
  std::vector<std::pair<QString, QString>> decks = {{kClassic, kClassic}};
  for (const DeckKind& kind : kDeckKinds) {
    const QString folder = MakeDeck(root, kind);
    if (folder.isEmpty()) {
      std::fprintf(stderr, "deck_bench: could not write the deck %s into %s\n", kind.id, qPrintable(root));
      return 1;
    }
    decks.emplace_back(QLatin1String(kind.id), folder);
  }

  for (const auto& [name, folder] : decks) {
    const std::string n = name.toStdString();
    if (folder != kClassic)
      benchmark::RegisterBenchmark(("BM_ReadDeck/" + n).c_str(), BM_ReadDeck, folder)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_BacksAtStart/" + n).c_str(), BM_BacksAtStart, folder)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(("BM_TableFirstPaint/" + n).c_str(), BM_TableFirstPaint, folder)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(("BM_PickerOpens/" + n).c_str(), BM_PickerOpens, folder)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark(("BM_CardOfDayFace/" + n).c_str(), BM_CardOfDayFace, folder)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
  }
  for (const QString& ratio : {QStringLiteral("1"), QStringLiteral("2")}) {
    for (const auto& [name, folder] : decks) {
      benchmark::RegisterBenchmark(("BM_PeakMemory/" + name.toStdString() + "/ratio:" + ratio.toStdString()).c_str(),
                                   BM_PeakMemory, folder, ratio)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
  }

  int restCount = int(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
