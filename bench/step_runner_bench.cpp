// What a running reading costs: the CPU a run uses while it waits for the user, and the time and
// CPU of a program of 59 codes that only show things, with every motion delay 0.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLORY_BUILD_BENCH=ON
//   cmake --build build-bench --target step_runner_bench && build-bench/bench/step_runner_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>

#include "datafiles/field_file.h"
#include "datafiles/spread_file.h"
#include "display/table_scene.h"
#include "engine/spread_start.h"
#include "engine/step_runner.h"
#include "platform/message_boxes.h"
#include "platform/text_files.h"
#include "session/app_context.h"
#include "silent_messages.h"

namespace {

using namespace quillory;
using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A program folder with spread 1 of three positions running the given program.
class Reading {
 public:
  explicit Reading(const QString& program) {
    for (const char* folder : {"DATA", "RUNE", "PICT", "WAV"}) QDir(dir_.path()).mkpath(QString::fromLatin1(folder));
    SpreadDef spread;
    spread.PositionCount = 3;
    spread.LabelCount = 3;
    for (int i = 1; i <= 3; ++i) {
      spread.Positions[i] = SpreadPosition{
          150 * i + 100, 300, 0, 0, QStringLiteral("位置%1").arg(i), 150 * i + 100, 360, 150 * i + 100, 240, 0};
    }
    spread.LineFrom[0] = 1;
    spread.LineTo[0] = 3;
    spread.LineEnabled[0] = 1;
    spread.LineWidth = 1;
    for (int card = 1; card <= 78; ++card) spread.DeckList += QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
    spread.DeckCount = 78;
    spread.Message = QStringLiteral("心を静めて");
    spread.Program = program;
    spread.StepCount = static_cast<qint16>(program.size() / 2);
    WriteTextFile(PackFields(SpreadFileFields(spread)), dir_.path() + QStringLiteral("/DATA/SP1.DAT"));
    table.setTableSize(QSize(1280, 746), QSize(1280, 800));
    for (QPixmap& back : table.backImages()) {
      back = QPixmap(71, 120);
      back.fill(Qt::darkBlue);
    }
    for (int i = 1; i <= 250; ++i) context.settings.SpreadNames[i] = QStringLiteral("スプレッド%1").arg(i);
    [[maybe_unused]] auto start = StartSpread(context, table, 1);
  }

  // Gives the start command and lets the event loop run until the program has ended.
  void runToEnd() {
    runner.startCommand();
    while (runner.runsUnderWay() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

 private:
  QTemporaryDir dir_;
  SilentMessages messages_;

 public:
  AppContext context{dir_.path() + QLatin1Char('/'), messages_};
  TableScene table;
  StepRunner runner{context, table};
};

void BM_WaitingForProceed(benchmark::State& state) {
  for (auto _ : state) {
    Reading reading(QStringLiteral("0537"));
    reading.runner.startCommand();
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();  // the run has reached its pause
    const double cpuBefore = CpuSeconds();
    const Clock::time_point wallBefore = Clock::now();
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    const double cpu = CpuSeconds() - cpuBefore;
    state.SetIterationTime(wall);
    state.counters["cpu_ms"] = cpu * 1000;
    state.counters["cpu_share"] = cpu / wall;
    if (reading.runner.runsUnderWay() != 1) state.SkipWithError("the run was not waiting");
  }
}
BENCHMARK(BM_WaitingForProceed)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 59 codes that show things: clear, message, the layouts with labels, lines and names, a spare
// code, the background codes (no pictures in the folder).
QString DisplayProgram() {
  const int codes[] = {0, 1, 4, 5, 6, 7, 8, 9, 3, 29, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
  QString program;
  for (int i = 0; i < 59; ++i)
    program += QStringLiteral("%1").arg(codes[i % std::size(codes)], 2, 10, QLatin1Char('0'));
  return program;
}

void BM_DisplayProgram(benchmark::State& state) {
  double cpuTotal = 0;
  for (auto _ : state) {
    Reading reading(DisplayProgram());
    const double cpuBefore = CpuSeconds();
    const Clock::time_point wallBefore = Clock::now();
    reading.runToEnd();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - wallBefore).count());
    cpuTotal += CpuSeconds() - cpuBefore;
  }
  state.counters["cpu_ms_per_run"] = benchmark::Counter(cpuTotal * 1000 / state.iterations());
}
BENCHMARK(BM_DisplayProgram)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
