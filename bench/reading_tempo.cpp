// How long a reader waits for the machine in whole readings of shipped spreads, in each tempo.
// The program runs as it does for a user: its own window, pacing, sounds, settings and data. The
// user acts the moment the program lets them: the start button, a cut in the middle of the row,
// the first card offered, each card to open in turn. The figure of a step is the time from the
// user's action until the program waits for the next one. Run on a display, real or virtual:
//   cmake --build build-bench --target reading_tempo
//   xvfb-run -a -s "-screen 0 1280x800x24" build-bench/bench/reading_tempo [spread …]
// Options: --tempo fast|standard|written reads in that tempo only; --deck FOLDER draws the cards
// from that open-format deck, found as a user's deck is (linked into a temporary $XDG_DATA_HOME
// and named by quillory.ini's cards/deck in the data copy), to compare with the classic set.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "app/load_all_data.h"
#include "app/main_window.h"
#include "datafiles/preferences_file.h"
#include "decks/open_deck.h"
#include "display/bar_buttons.h"
#include "display/table_scene.h"
#include "engine/spread_start.h"
#include "platform/data_location.h"
#include "platform/qt_pacing.h"
#include "session/app_context.h"
#include "session/deck_state.h"
#include "silent_messages.h"

namespace {

using namespace quillory;

struct Step {
  QString action;
  double ms = 0;
};

// The user: what they do when the program lets them act, read off what the table asks for.
class Reader {
 public:
  Reader(AppContext& context, TableScene& table) : context_(context), table_(table) {}

  QString act() {
    const DeckModes& m = context_.modes;
    const AppState& s = context_.state;
    const int n = std::max(1, WorkingDeckSize(context_.spread));
    if (m.Significator.active && !m.Significator.given) return click(table_.cardBox(10), "象徴札を選ぶ");
    const bool cutting = m.SwapCut.active || m.ReverseCut.active || m.CutTwo.active || m.CutThree.active;
    if (!cutting) cuts_ = 0;
    const int cutsWanted = m.CutThree.active ? 2 : 1;
    if (cutting && cuts_ < cutsWanted) {
      ++cuts_;
      return click(table_.cardBox(cuts_ == 1 ? n / 2 : n * 3 / 4), "カット");
    }
    if (m.Interval.active && !m.Interval.given) return click(table_.cardBox(7), "引き始めのカード");
    if (m.Random.active && table_.selectButton()->isVisible()) return click(table_.selectButton(), "選択");
    if (s.OpeningActive && s.ManualOpening) {
      for (int k = 1; k <= std::min<int>(context_.spread.PositionCount, kMaxPositions); ++k) {
        if (context_.deck.SlotOpened[k] == 0 && context_.spread.Positions[k].Excluded != 1 &&
            table_.cardBox(k)->isVisible()) {
          return click(table_.cardBox(k), "カードを開く");
        }
      }
    }
    return click(table_.menuButton(kStartButtonIndex), "スタート");
  }

  // The automatic shuffle is stopped the moment it runs.
  bool shuffleToStop() const {
    return context_.state.ShuffleRunning && (context_.modes.ShuffleTimeRunning || context_.modes.ManualShuffleActive);
  }
  QString stopShuffle() { return click(table_.menuButton(kStartButtonIndex), "シャッフルストップ"); }

 private:
  QString click(QGraphicsItem* item, const char* what) {
    const QString caption =
        item == table_.menuButton(kStartButtonIndex) ? static_cast<TableLabel*>(item)->caption().trimmed() : QString();
    table_.clickElement(item, Qt::LeftButton);
    return caption.isEmpty() ? QString::fromUtf8(what) : caption;
  }

  AppContext& context_;
  TableScene& table_;
  int cuts_ = 0;
};

// One whole reading of spread slot `slot` in the given tempo, with the open-format deck `deckId`
// chosen when it is not empty; the steps it took, none when the deck was not taken.
std::vector<Step> Reading(const QString& data, int slot, Tempo tempo, const QString& deckId, QString& name) {
  QTemporaryDir dir;
  const QString root = dir.path() + QLatin1Char('/');
  // A copy of the shipped data, so a reading's logs and pages do not land in the build's runtime.
  SeedDataFolder(data, root);
  SilentMessages messages;
  AppContext context(root, messages);
  LoadAllData(context);
  context.motion.setPreferences(Preferences{tempo, false});
  if (!deckId.isEmpty()) SetChosenDeckId(context.appDir, deckId);
  // The results are kept as usual, but the end of the program is not part of a reading.
  MainWindow window(context);
  window.load(nullptr);
  if (!deckId.isEmpty() && (context.decks.chosen() == nullptr || context.decks.chosen()->id != deckId)) {
    std::fprintf(stderr, "reading_tempo: the deck %s was not taken\n", qPrintable(deckId));
    return {};
  }
  auto* table = window.findChild<TableScene*>();
  auto& pacing = dynamic_cast<QtPacing&>(context.pacing());
  name = context.settings.SpreadNames[slot];

  Reader reader(context, *table);
  std::vector<Step> steps;
  QElapsedTimer clock;
  QString action = QStringLiteral("スプレッド選択");
  bool stopPressed = false;
  clock.start();
  [[maybe_unused]] auto start = StartSpread(context, *table, slot);
  QTimer watch;
  QEventLoop loop;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (reader.shuffleToStop() && !stopPressed) {
      steps.push_back({action, double(clock.nsecsElapsed()) / 1e6});
      stopPressed = true;
      action = reader.stopShuffle();
      clock.restart();
      return;
    }
    if (!pacing.waitsForUserOnly()) return;
    steps.push_back({action, double(clock.nsecsElapsed()) / 1e6});
    // The spread's end puts the table back as it is at start, with no spread chosen.
    if (context.state.CurrentSpread == 0 || steps.size() > 300) {
      loop.quit();
      return;
    }
    stopPressed = false;
    action = reader.act();
    clock.restart();
  });
  watch.start(1);
  QTimer::singleShot(std::chrono::minutes(5), &loop, &QEventLoop::quit);
  loop.exec();
  return steps;
}

const char* TempoName(Tempo tempo) {
  switch (tempo) {
    case Tempo::Fast: return "速い";
    case Tempo::Standard: return "標準";
    case Tempo::Written: break;
  }
  return "元の速さ";
}

// The deck in a temporary user deck folder, where the program looks for the deck quillory.ini
// names; its id, empty when the folder is no deck.
QString OfferDeck(const QString& folder, const QTemporaryDir& dataHome) {
  const OpenDeckRead read = ReadOpenDeck(folder);
  if (!read.deck) {
    std::fprintf(stderr, "reading_tempo: %s\n", qPrintable(read.error));
    return {};
  }
  const QString decks = dataHome.path() + QStringLiteral("/tarot/decks");
  if (!QDir().mkpath(decks) || !QFile::link(read.deck->folder, decks + QLatin1Char('/') + read.deck->id)) return {};
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  return read.deck->id;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  std::vector<int> spreads;
  std::vector<Tempo> tempos = {Tempo::Fast, Tempo::Standard, Tempo::Written};
  QString deckFolder;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--deck" && i + 1 < argc) {
      deckFolder = QString::fromLocal8Bit(argv[++i]);
    } else if (arg == "--tempo" && i + 1 < argc) {
      const QByteArray tempo(argv[++i]);
      tempos = {tempo == "fast" ? Tempo::Fast : tempo == "standard" ? Tempo::Standard : Tempo::Written};
    } else {
      spreads.push_back(std::atoi(argv[i]));
    }
  }
  // スリーカード (a cut), ケルト十字 and ルーンクロス of the shipped spreads.
  if (spreads.empty()) spreads = {2, 3, 16};
  QTemporaryDir dataHome;
  QString deckId;
  if (!deckFolder.isEmpty()) {
    deckId = OfferDeck(deckFolder, dataHome);
    if (deckId.isEmpty()) {
      std::fprintf(stderr, "reading_tempo: cannot offer the deck %s\n", qPrintable(deckFolder));
      return 1;
    }
  }
  const QString data = QStringLiteral(QUILLORY_BENCH_RUNTIME);
  for (const Tempo tempo : tempos) {
    for (const int slot : spreads) {
      QString name;
      const std::vector<Step> steps = Reading(data, slot, tempo, deckId, name);
      if (!deckId.isEmpty() && steps.empty()) return 1;
      double total = 0;
      double longest = 0;
      std::printf("\n%s — %s (slot %d)%s\n", TempoName(tempo), name.toUtf8().constData(), slot,
                  deckId.isEmpty() ? "" : qPrintable(QStringLiteral(", deck ") + deckId));
      for (const Step& step : steps) {
        std::printf("  %8.0f ms  %s\n", step.ms, step.action.toUtf8().constData());
        total += step.ms;
        longest = std::max(longest, step.ms);
      }
      std::printf("  %8.0f ms  waiting in all (longest step %.0f ms)\n", total, longest);
      std::fflush(stdout);
    }
  }
  return 0;
}
