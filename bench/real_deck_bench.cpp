// The window that takes a real deck's cards: opening it on a fresh program (the 78 faces of the image
// set read, scaled and laid out) and taking one card (the offer shown again, from the pictures
// already scaled).
//   cmake --build build-bench --target real_deck_bench runtime_data &&
//   QT_QPA_PLATFORM=offscreen build-bench/bench/real_deck_bench
#include <benchmark/benchmark.h>

#include <QApplication>

#include "datafiles/card_meaning_files.h"
#include "datafiles/spread_file.h"
#include "display/image_sets.h"
#include "realdeck/card_picker.h"
#include "realdeck/real_deck_window.h"
#include "session/app_context.h"
#include "silent_messages.h"

namespace {

using namespace quillory;

const QString kRuntime = QStringLiteral(QUILLORY_BENCH_RUNTIME "/");

SpreadDef TenCards() {
  SpreadDef spread;
  spread.PositionCount = 10;
  spread.Program = QStringLiteral("10232804");
  spread.StepCount = 4;
  for (int card = 1; card <= 78; ++card) spread.DeckList += QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
  return spread;
}

void BM_PickerWindowOpens(benchmark::State& state) {
  SilentMessages messages;
  const SpreadDef spread = TenCards();
  for (auto _ : state) {
    AppContext context(kRuntime, messages);
    SetImageSetFolders(context.state, 0);
    ReadTarotMeanings(context.dataFiles(), CardTextKind::Name, context.cards.Tarot);
    RealDeckWindow window(context, spread);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.entries().offered().size());
    state.counters["pictures_decoded"] = context.pictures.decodeCount();
  }
}
BENCHMARK(BM_PickerWindowOpens)->Unit(benchmark::kMillisecond);

void BM_CardTaken(benchmark::State& state) {
  SilentMessages messages;
  AppContext context(kRuntime, messages);
  SetImageSetFolders(context.state, 0);
  ReadTarotMeanings(context.dataFiles(), CardTextKind::Name, context.cards.Tarot);
  RealDeckWindow window(context, TenCards());
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    emit window.picker()->taken({static_cast<qint16>(1 + window.entries().current()), 0});
    QApplication::processEvents();
    state.PauseTiming();
    if (window.entries().complete()) {
      while (window.entries().current() > 0) emit window.picker()->takeBackWanted();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CardTaken)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
