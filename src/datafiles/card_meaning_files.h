#pragma once

#include <QString>

#include <array>

#include "datafiles/field_file.h"
#include "platform/file_report.h"

namespace quillory {

// The four texts of one card; each may hold CR LF line breaks.
struct CardMeaning {
  QString Name;
  QString Upright;
  QString Reversed;
  QString Common;
};

enum class CardTextKind { Name = 1, Upright = 2, Reversed = 3, Common = 4 };

inline constexpr int kTarotCards = 78;
inline constexpr int kRuneCards = 25;

// Indexed by card number from 1; entry 0 is unused.
using TarotMeaningTable = std::array<CardMeaning, kTarotCards + 1>;
using RuneMeaningTable = std::array<CardMeaning, kRuneCards + 1>;

struct CardMeanings {
  TarotMeaningTable Tarot;
  RuneMeaningTable Rune;
  // The texts of the cards lying in the meaning card, significator and key card slots (79-81),
  // copied from the kind's table when the card goes there.
  std::array<CardMeaning, 3> Special;
  CardMeaning& special(int slot) { return Special.at(static_cast<size_t>(slot - 79)); }
};

enum class CardFileResult { Done, Refused, Absent };
// Refused carries the version message for the file, or why the file itself was refused.
using CardFileReport = StatusReport<CardFileResult>;

// The texts of card number card of a kind (1 rune, anything else tarot); empty texts for a number
// outside the kind's cards.
const CardMeaning& CardTexts(const CardMeanings& cards, int kind, int card);

QString& TextOfKind(CardMeaning& card, CardTextKind kind);
const QString& TextOfKind(const CardMeaning& card, CardTextKind kind);

// kind 1..4: CARDk.DAT in DATA (tarot) and RUNEk.DAT in RUNE (rune).
CardFileReport ReadTarotMeanings(const DataFileContext& files, CardTextKind kind, TarotMeaningTable& table);
CardFileReport ReadRuneMeanings(const DataFileContext& files, CardTextKind kind, RuneMeaningTable& table);
FileReport WriteTarotMeanings(const DataFileContext& files, CardTextKind kind, const TarotMeaningTable& table);
FileReport WriteRuneMeanings(const DataFileContext& files, CardTextKind kind, const RuneMeaningTable& table);

}  // namespace quillory
