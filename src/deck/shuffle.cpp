/*
 * Shuffles the deck by drawing from the shared RandomGenerator. PickRandomEntry picks a
 * two-character entry of the DeckList string, and ShuffleDeckList rebuilds that string over
 * thirteen passes and copies its numbers into DeckOrder. ShuffleOrientations then sets
 * DeckOrientation, and both stop early when RunControl asks them to. ShuffleInternal reseeds from
 * the clock and clears the table, then runs the list shuffle before the orientations, so both use
 * one seeded sequence.
 */
#include "deck/shuffle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "datafiles/field_numbers.h"
#include "display/spread_display.h"
#include "platform/clock.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Int(n·R + offset): a draw rounded down.
int Draw(RandomGenerator& random, double n, double offset) {
  return static_cast<int>(std::floor(n * random.next() + offset));
}

}  // namespace

int PickRandomEntry(RandomGenerator& random, int p, int q) {
  const int skipped = Draw(random, 19, 2);
  for (int i = 0; i < skipped; ++i) random.next();
  std::array<int, 10> table{};
  for (int& value : table) value = Draw(random, q - p + 1, p);
  const int v = table[static_cast<size_t>(std::clamp(Draw(random, 10, 1), 1, 10) - 1)];
  // Even values move up to the next odd one, which is where an entry starts. With q = 7 (four
  // entries), 1 stays 1, 2 and 3 give 3, 4 and 5 give 5, and 6 and 7 give 7, so the first entry
  // has one chance in seven and each other entry has two.
  if (v % 2 != 0 || v == q) return v;
  return v + 1;
}

void ShuffleDeckList(const RunControl& run, RandomGenerator& random, DeckState& deck, SpreadDef& spread) {
  QString source = spread.DeckList;
  for (int pass = 0; pass < 13; ++pass) {
    QString rest = source;
    QString result;
    for (int taken = 0; taken < spread.DeckCount; ++taken) {
      if (run.StopRequested) return;
      const int pos = PickRandomEntry(random, 1, static_cast<int>(rest.size()) - 1);
      // A pick below 1 gives an empty entry and removes nothing, so that turn adds nothing to the
      // result.
      const QString entry = pos >= 1 ? rest.mid(pos - 1, 2) : QString();
      if (Draw(random, 78, 1) % 2 != 0) {
        result += entry;
      } else {
        result.prepend(entry);
      }
      if (pos >= 1) rest.remove(pos - 1, 2);
    }
    source = result;
  }
  // Only the first WorkingDeckSize entries go into DeckOrder, filled from index 1, with each entry
  // read as the number in its two characters.
  const int count = WorkingDeckSize(spread);
  for (int i = 1; i <= count; ++i) {
    deck.DeckOrder[i] = static_cast<qint16>(LeadingNumber(QStringView(source).mid(2 * (i - 1), 2)));
  }
  spread.DeckList = source;
}

void ShuffleOrientations(const RunControl& run, RandomGenerator& random, DeckState& deck, const SpreadDef& spread) {
  const int count = WorkingDeckSize(spread);
  for (int i = 1; i <= count && !run.StopRequested; ++i) {
    std::array<int, 100> table{};
    for (int& value : table) value = Draw(random, 78, 1);
    // The position in the table is drawn apart from the values in it. The parity of the value
    // found there decides the orientation, odd giving 1.
    const int a = table[static_cast<size_t>(std::clamp(Draw(random, 100, 1), 1, 100) - 1)];
    deck.DeckOrientation[i] = a % 2 != 0 ? 1 : 0;
  }
}

void ReseedFromTimes(RandomGenerator& random, float t0, float t1) {
  const double r = random.next();
  // The seed is a fresh draw times the mean of the two times: r = 0.5, t0 = 100 and t1 = 104 give
  // 51.
  random.reseed(r * (double(t0) + double(t1)) / 2);
}

void ShuffleInternal(AppContext& context, TableScene& table) {
  context.random.reseed(SecondsSinceMidnight());
  ClearTable(context, table);
  ShuffleDeckList(context.run, context.random, context.deck, context.spread);
  ShuffleOrientations(context.run, context.random, context.deck, context.spread);
}

}  // namespace quillory
