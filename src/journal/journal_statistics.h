#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

#include "journal/journal_filter.h"
#include "platform/file_report.h"

namespace quillory {

class JournalStore;

// The 78 tarot cards as the card files number them: the major arcana 1-22, then fourteen each of
// swords (剣), wands (棒), cups (聖杯) and coins (金貨).
enum class TarotGroup { Major, Swords, Wands, Cups, Coins, None };
TarotGroup TarotGroupOf(int cardNo);
// "大アルカナ", "剣", "棒", "聖杯", "金貨"; empty for None.
QString TarotGroupName(TarotGroup group);

// How often one card came up in the readings taken; its name as the last of them added has it.
struct CardTally {
  int cardKind = 0;
  int cardNo = 0;
  QString cardName;
  int upright = 0;
  int reversed = 0;
  int total() const { return upright + reversed; }
};

struct MonthTally {
  QDate month;  // its first day
  int readings = 0;
};

// Cards of one kind; tarot and runes are counted apart.
struct KindTally {
  int cards = 0;
  int reversed = 0;
  double reversedShare() const { return cards == 0 ? 0.0 : double(reversed) / cards; }
};

// The cards counted are the ones read: the spread's places that are not left out, and the special
// cards of the reading.
struct JournalStatistics {
  int readings = 0;
  KindTally tarot;
  KindTally rune;
  // Tarot cards per TarotGroup (Major..Coins).
  std::array<int, 5> tarotGroups{};
  double groupShare(TarotGroup group) const {
    const int i = static_cast<int>(group);
    return tarot.cards == 0 || i >= 5 ? 0.0 : double(tarotGroups[static_cast<size_t>(i)]) / tarot.cards;
  }
  std::vector<CardTally> cards;    // most frequent first, then by kind and number
  std::vector<MonthTally> months;  // oldest first, months without readings left out
};

FileReport ComputeJournalStatistics(const JournalStore& store, const JournalFilter& filter, JournalStatistics& out);

}  // namespace quillory
