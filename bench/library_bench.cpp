// The shipped data as the program reads it: every spread file of the library, the settings, the
// card texts and the logs; and a card face shown again, which must come from memory.
//   cmake --build build-bench --target library_bench runtime_data && build-bench/bench/library_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "datafiles/card_meaning_files.h"
#include "datafiles/log_files.h"
#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "display/image_sets.h"
#include "platform/message_boxes.h"
#include "session/app_context.h"
#include "silent_messages.h"

namespace {

using namespace quillory;

const QString kRuntime = QStringLiteral(QUILLORY_BENCH_RUNTIME "/");

void BM_ReadWholeLibrary(benchmark::State& state) {
  SilentMessages messages;
  AppContext context(kRuntime, messages);
  int spreads = 0;
  for (auto _ : state) {
    const DataFileContext files = context.dataFiles();
    spreads = 0;
    for (int n = 1; n <= kSpreadSlots; ++n) {
      SpreadDef spread;
      if (ReadSpreadFile(files, n, QSize(1264, 746), 1, spread) == SpreadFileResult::Loaded) ++spreads;
    }
    Settings settings;
    ReadSettings(files, settings);
    for (const CardTextKind kind :
         {CardTextKind::Name, CardTextKind::Upright, CardTextKind::Reversed, CardTextKind::Common}) {
      ReadTarotMeanings(files, kind, context.cards.Tarot);
      ReadRuneMeanings(files, kind, context.cards.Rune);
    }
    for (int n = 0; n < kLogFileCount; ++n) {
      QString entry;
      ReadLog(files, n, entry);
    }
  }
  state.counters["spread_files"] = spreads;
}
BENCHMARK(BM_ReadWholeLibrary)->Unit(benchmark::kMillisecond);

// The first showing of each of the 78 upright faces decodes it; each showing after that is a
// look-up. decodes_per_showing is the proof: 1 the first time, 0 again.
void BM_CardFaceFirstShowing(benchmark::State& state) {
  SilentMessages messages;
  for (auto _ : state) {
    AppContext context(kRuntime, messages);
    SetImageSetFolders(context.state, 0);
    for (int card = 1; card <= 78; ++card) benchmark::DoNotOptimize(LoadCardFace(context, 0, u'P', card));
    state.counters["decodes_per_showing"] = context.pictures.decodeCount() / 78.0;
  }
}
BENCHMARK(BM_CardFaceFirstShowing)->Unit(benchmark::kMillisecond);

void BM_CardFaceShownAgain(benchmark::State& state) {
  SilentMessages messages;
  AppContext context(kRuntime, messages);
  SetImageSetFolders(context.state, 0);
  for (int card = 1; card <= 78; ++card) LoadCardFace(context, 0, u'P', card);
  const int before = context.pictures.decodeCount();
  for (auto _ : state) {
    for (int card = 1; card <= 78; ++card) benchmark::DoNotOptimize(LoadCardFace(context, 0, u'P', card));
  }
  state.counters["decodes_per_showing"] =
      double(context.pictures.decodeCount() - before) / (78.0 * double(state.iterations()));
}
BENCHMARK(BM_CardFaceShownAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
