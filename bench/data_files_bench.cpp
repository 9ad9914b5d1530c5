// How long the data files take to read: the tokenizer, the code page conversion and whole readers.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLORY_BUILD_BENCH=ON
//   cmake --build build-bench && build-bench/bench/data_files_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "platform/app_directory.h"
#include "platform/cp932.h"
#include "platform/message_boxes.h"
#include "platform/text_files.h"

namespace {

using namespace quillory;

// Builds one spread record of kSpreadFieldCount fields: mostly the short text "123", the data
// version in field 0, the same Japanese label in fields 314 to 391 (78 fields) and 2000 copies of
// U+3042 in field 792. The mix of short numbers and long non-ASCII runs gives the tokenizer and
// the code page conversion realistic work.
QString SpreadText() {
  QStringList fields(kSpreadFieldCount, QStringLiteral("123"));
  fields[0] = kDataVersion;
  for (int i = 314; i <= 391; ++i) fields[i] = QStringLiteral("位置の意味を表すラベル");
  fields[792] = QString(2000, QChar(0x3042));
  return PackFields(fields);
}

void BM_ParseFields(benchmark::State& state) {
  const QString text = SpreadText();
  for (auto _ : state) benchmark::DoNotOptimize(ParseFields(text));
  // QString::size counts UTF-16 code units, so multiplying by 2 gives the bytes the parser walks
  // through per iteration.
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_ParseFields);

void BM_DecodeCp932(benchmark::State& state) {
  // Encoded once outside the loop, so only decoding is timed; the byte count below is the length
  // of the encoded record.
  const QByteArray bytes = EncodeCp932(SpreadText());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeCp932(bytes));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeCp932);

void BM_EncodeCp932(benchmark::State& state) {
  const QString text = SpreadText();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeCp932(text));
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_EncodeCp932);

// A throw-away program folder with a DATA folder and the reader context over it.
struct BenchFolder {
  // Members are built in declaration order before this body runs: appDir takes dir.path(), and
  // files is built from appDir and version, so moving a member above the one it is built from
  // breaks construction.
  BenchFolder() { QDir(dir.path()).mkpath(QStringLiteral("DATA")); }

  QTemporaryDir dir;
  AppDirectory appDir{dir.path()};
  QString version;
  DataFileContext files{appDir, version};
};

void BM_ReadSpreadFile(benchmark::State& state) {
  BenchFolder folder;
  // The file is written once; each iteration reads SP1.DAT from disk as slot 1 for a 1280 × 800
  // table.
  ReplaceFileContents(folder.appDir.path(u"DATA/SP1.DAT"), EncodeCp932(SpreadText()));
  for (auto _ : state) {
    // A fresh SpreadDef each time, so no state from the previous read is carried into the next.
    SpreadDef spread;
    benchmark::DoNotOptimize(ReadSpreadFile(folder.files, 1, QSize(1280, 800), 1, spread));
  }
}
BENCHMARK(BM_ReadSpreadFile);

void BM_ReadSettings(benchmark::State& state) {
  BenchFolder folder;
  Settings settings;
  // Every slot from 1 to kSpreadSlots gets a non-ASCII name, so the written file has text to
  // convert in each slot.
  for (int i = 1; i <= kSpreadSlots; ++i) settings.SpreadNames[i] = QStringLiteral("スプレッド%1").arg(i);
  WriteSettings(folder.files, settings);
  for (auto _ : state) {
    Settings read;
    benchmark::DoNotOptimize(ReadSettings(folder.files, read));
  }
}
BENCHMARK(BM_ReadSettings);

}  // namespace

int main(int argc, char** argv) {
  // The Qt application object exists for the whole run, before any benchmark touches Qt.
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
