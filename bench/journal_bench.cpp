// How the reading journal holds up after years of readings: 100,000 of them, 3-10 cards each, tags,
// notes, a picture with every tenth. Targets: opening and the first page 200 ms, a search 50 ms,
// the statistics of everything 300 ms.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLORY_BUILD_BENCH=ON
//   cmake --build build-bench --target journal_bench && build-bench/bench/journal_bench
// QUILLORY_JOURNAL_BENCH_FILE names a journal to keep between runs; it is filled when it is new.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

#include "display/table_scene.h"
#include "journal/journal_statistics.h"
#include "journal/journal_store.h"
#include "journalview/journal_recorder.h"
#include "journalview/journal_window.h"
#include "session/app_context.h"
#include "silent_messages.h"

namespace {

using namespace quillory;

// 100,000 readings are added in 50 calls of 2,000 each; Fill steps by kBatch, so kReadings has to
// be a multiple of it.
constexpr int kReadings = 100'000;
constexpr int kBatch = 2'000;

// 22 major cards: card numbers 1 to 22 index this table at card - 1.
const char16_t* const kMajors[] = {u"魔術師", u"女教皇",   u"女帝", u"皇帝",         u"法王", u"恋人", u"戦車", u"力",
                                   u"隠者",   u"運命の輪", u"正義", u"吊るされた男", u"死神", u"節制", u"悪魔", u"塔",
                                   u"星",     u"月",       u"太陽", u"審判",         u"愚者", u"世界"};
const char16_t* const kSuits[] = {u"剣", u"棒", u"聖杯", u"金貨"};
// 4 suits × 14 ranks give the 56 minor cards, numbers 23 to 78.
const char16_t* const kRanks[] = {u"エース", u"２", u"３",   u"４",     u"５",     u"６",       u"７",
                                  u"８",     u"９", u"１０", u"ページ", u"ナイト", u"クィーン", u"キング"};
const char16_t* const kSpreads[] = {u"ワンオラクル", u"スリーカード", u"ケルト十字", u"ヘキサグラム",
                                    u"ホースシュー", u"二者択一",     u"相性",       u"ホロスコープ",
                                    u"生命の樹",     u"十二か月",     u"ルーン一枚", u"ルーンクロス"};
const char16_t* const kLabels[] = {u"過去", u"現在", u"未来", u"障害", u"助言",
                                   u"周囲", u"願望", u"結果", u"本心", u"潜在"};
const char16_t* const kTags[] = {u"仕事", u"恋愛", u"健康", u"お金", u"家族", u"友人", u"引っ越し", u"勉強",
                                 u"旅行", u"満月", u"新月", u"朝",   u"夜",   u"練習", u"大切"};
const char16_t* const kTopics[] = {u"今の仕事を続けるべきか",   u"あの人との恋愛運",   u"来月の金運",
                                   u"引っ越しの時期",           u"資格試験に受かるか", u"家族との関係",
                                   u"新しい友人との付き合い方", u"体調を整えるには",   u"今年の運勢"};

// Kind 1 gets a numbered rune name; kind 0 maps 1 to 22 to the majors and the rest to suit minor /
// 14 and rank minor % 14. For card 50: minor = 27, suit index 1 (棒), rank index 13 (キング), giving
// 棒のキング.
QString CardName(int kind, int card) {
  if (kind == 1) return QStringLiteral("ルーン%1").arg(card);
  if (card <= 22) return QString::fromUtf16(kMajors[card - 1]);
  const int minor = card - 23;
  return QString::fromUtf16(kSuits[minor / 14]) + u'の' + QString::fromUtf16(kRanks[minor % 14]);
}

// Every meaning repeats the same long sentence, so each position carries a realistic amount of
// text for searching.
QString Meaning(int kind, int card, bool reversed) {
  return CardName(kind, card) + (reversed ? QStringLiteral("の逆位置は、") : QStringLiteral("の正位置は、")) +
         QStringLiteral(
             "物事の流れが変わる兆しを示しています。焦らずに周りの声に耳を傾け、自分の気持ちを確かめる"
             "ことで、進むべき道がはっきりしてくるでしょう。");
}

JournalReading MakeReading(std::mt19937& random, int n, const QByteArray& png) {
  const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  JournalReading r;
  // About one reading every twenty minutes, back from the start of 2026.
  r.madeAt = QDateTime::fromMSecsSinceEpoch(1'767'225'600'000LL - qint64(kReadings - n) * 1'200'000LL);
  // One reading in ten uses kind 1 (25 cards), the rest kind 0 (78 cards).
  r.cardKind = pick(10) == 0 ? 1 : 0;
  r.spreadSlot = 1 + pick(250);
  // Kind 1 readings take spread name 10 or 11, kind 0 readings one of the first ten.
  r.spreadName = QString::fromUtf16(kSpreads[r.cardKind == 1 ? 10 + pick(2) : pick(10)]);
  const int cards = r.cardKind == 1 ? 25 : 78;
  // Between 3 and 10 positions, since pick(8) returns 0 to 7; the label index (i - 1) % 10 stays
  // inside the 10 labels.
  const int places = 3 + pick(8);
  QString text =
      QStringLiteral("\r\n\r\nQuillory\r\n\r\n") + r.madeAt.toString() + QStringLiteral("\r\n") + r.spreadName;
  for (int i = 1; i <= places; ++i) {
    JournalPosition p;
    p.order = i;
    p.label = QString::fromUtf16(kLabels[(i - 1) % 10]);
    p.cardNo = 1 + pick(cards);
    p.cardName = CardName(r.cardKind, p.cardNo);
    p.reversed = pick(3) == 0;
    p.meaning = Meaning(r.cardKind, p.cardNo, p.reversed);
    // Only the last position can be excluded, in about one reading in five; it stays in positions
    // but is left out of the result text.
    p.excluded = i == places && pick(5) == 0;
    if (!p.excluded)
      text += QStringLiteral("\r\n----\r\n[  ") + p.label + QStringLiteral("  ]\r\n") + p.cardName +
              QStringLiteral("\r\n") + p.meaning;
    r.positions.push_back(p);
  }
  // About a quarter of readings get a key card, always upright.
  if (pick(4) == 0) {
    JournalPosition key;
    key.cardNo = 1 + pick(cards);
    key.cardName = CardName(r.cardKind, key.cardNo);
    key.meaning = Meaning(r.cardKind, key.cardNo, false);
    r.keyCard = key;
  }
  r.resultText = text;
  // A question in about 70% of readings and notes in about 30%. Zero to three tags are drawn
  // independently, so the same tag can appear twice.
  if (pick(10) < 7) r.question = QString::fromUtf16(kTopics[pick(9)]);
  if (pick(10) < 3)
    r.notes = QStringLiteral("読んだあとで思ったこと。") + QString::fromUtf16(kTopics[pick(9)]) +
              QStringLiteral("について、もう少し様子を見る。");
  for (int t = pick(4); t > 0; --t) r.tags << QString::fromUtf16(kTags[pick(15)]);
  // Every tenth reading (n divisible by 10) carries the same picture bytes, 10,000 pictures in
  // all.
  if (n % 10 == 0) r.tablePng = png;
  // About one reading in twenty is marked as coming from History.
  r.source = pick(20) == 0 ? JournalSource::History : JournalSource::Program;
  return r;
}

// A picture's worth of bytes: the PNG signature and what does not compress.
QByteArray SmallPng(std::mt19937& random) {
  // The length is given explicitly so exactly the 8 signature bytes are taken. The low byte of
  // each random() result then pads the picture to 24 KiB that will not compress.
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  while (png.size() < 24 * 1024) png.append(char(random()));
  return png;
}

// A journal that already holds kReadings or more is used as it is; otherwise every batch is
// generated and added, stopping at the first failed addAll.
bool Fill(const QString& path) {
  JournalStore store;
  const FileReport opened = store.open(path);
  if (!opened) {
    std::fprintf(stderr, "%s\n", opened.message.toUtf8().constData());
    return false;
  }
  qint64 have = 0;
  store.count({}, have);
  if (have >= kReadings) return true;
  // A fixed seed, so every fill produces the same journal and the timings compare across runs.
  std::mt19937 random(1);
  const QByteArray png = SmallPng(random);
  QElapsedTimer timer;
  timer.start();
  for (int n = 0; n < kReadings; n += kBatch) {
    std::vector<JournalReading> batch;
    for (int k = n; k < n + kBatch; ++k) batch.push_back(MakeReading(random, k, png));
    const FileReport added = store.addAll(batch);
    if (!added) {
      std::fprintf(stderr, "%s\n", added.message.toUtf8().constData());
      return false;
    }
  }
  // Run once after the bulk insert so SQLite can refresh its query planning statistics before
  // anything is measured.
  store.database().exec(QStringLiteral("PRAGMA optimize"));
  std::fprintf(stderr, "filled %d readings in %.1f s, %.0f MB\n", kReadings, timer.elapsed() / 1000.0,
               QFileInfo(path).size() / 1e6);
  return true;
}

// Each iteration opens a new store, so the cost of opening is part of the time; fewer than 200
// summaries on the first page counts as an error.
void OpenAndFirstPage(benchmark::State& state, const QString& path) {
  for (auto _ : state) {
    JournalStore store;
    std::vector<JournalSummary> page;
    if (!store.open(path) || !store.list({}, 200, 0, page) || page.size() != 200) state.SkipWithError("no first page");
    benchmark::DoNotOptimize(page.data());
  }
}

// The store is opened once in main and shared, so only listing and counting are timed.
void FirstPageOf(benchmark::State& state, JournalStore& store, const JournalFilter& filter) {
  for (auto _ : state) {
    std::vector<JournalSummary> page;
    qint64 count = 0;
    if (!store.list(filter, 200, 0, page) || !store.count(filter, count) || page.empty())
      state.SkipWithError("nothing found");
    // Overwritten on every iteration; the reported figure is the match count of the last one.
    state.counters["found"] = double(count);
  }
}

// The check s.readings == kReadings holds only when the journal has exactly that many readings,
// for example a kept file filled by an earlier run.
void Statistics(benchmark::State& state, JournalStore& store) {
  for (auto _ : state) {
    JournalStatistics s;
    if (!ComputeJournalStatistics(store, {}, s) || s.readings != kReadings) state.SkipWithError("no statistics");
    benchmark::DoNotOptimize(s.cards.data());
  }
}

// What the user waits for on Ctrl+J: the journal opened, the window built with its choices, the
// newest page listed and the newest reading shown with its picture.
void WindowOpens(benchmark::State& state, const QString& folder) {
  // Each iteration builds a whole context, table scene, recorder and window from the folder, so
  // all of that construction is in the time.
  for (auto _ : state) {
    SilentMessages messages;
    AppContext context(folder, messages);
    TableScene table;
    JournalRecorder recorder(context, table);
    JournalWindow window(context, recorder);
    window.open();
    // One pass of the event loop lets queued work run before the window must show a full page of
    // 200 rows and a reading.
    QCoreApplication::processEvents();
    if (window.list()->count() != 200 || window.shownReading() == 0) state.SkipWithError("no list");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The window's benchmark needs a display; without one, run it with QT_QPA_PLATFORM=offscreen.
  QApplication app(argc, argv);
  // DATA is created under the temporary folder even when a given file is used; the default journal
  // path lies inside it.
  QTemporaryDir dir;
  const QString given = qEnvironmentVariable("QUILLORY_JOURNAL_BENCH_FILE");
  QDir(dir.path()).mkpath(QStringLiteral("DATA"));
  const QString path = given.isEmpty() ? dir.filePath(QStringLiteral("DATA/journal.sqlite")) : given;
  // Filling happens before any benchmark is registered, so it is never timed.
  if (!Fill(path)) return 1;
  JournalStore store;
  // A second store for the search and statistics benchmarks. std::ref hands them this one object
  // instead of a copy, and it lives until main returns, after every benchmark has run.
  if (!store.open(path)) return 1;
  JournalFilter word;
  word.text = QStringLiteral("恋愛");
  JournalFilter rareWord;
  rareWord.text = QStringLiteral("資格試験");
  JournalFilter card;
  card.cardKind = 0;
  // Matches by card kind and number rather than by text; cardByName searches for the name of major
  // card 12 instead.
  card.cardNo = 16;
  JournalFilter cardByName;
  cardByName.text = QStringLiteral("吊るされた男");
  benchmark::RegisterBenchmark("OpenAndFirstPage", OpenAndFirstPage, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchWord", FirstPageOf, std::ref(store), word)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchRareWord", FirstPageOf, std::ref(store), rareWord)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchCard", FirstPageOf, std::ref(store), card)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchCardName", FirstPageOf, std::ref(store), cardByName)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StatisticsOfEverything", Statistics, std::ref(store))->Unit(benchmark::kMillisecond);
  // WindowOpens opens the journal that AppContext finds under the folder, which is only the
  // measured journal when it is the temporary folder's DATA/journal.sqlite.
  if (given.isEmpty()) {
    benchmark::RegisterBenchmark("WindowOpens", WindowOpens, dir.path() + QStringLiteral("/"))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
