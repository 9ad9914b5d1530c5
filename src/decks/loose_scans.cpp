/*
 * Guesses which card each picture file in a folder shows, from its file name alone. Names()
 * builds, once, a table from every accepted spelling of a card to its number. Tokens() folds and
 * splits a file name into words, and GuessFromName looks for the longest run of those words that
 * the table knows; if no run matches, it keeps the name's single number instead. GuessLooseScans
 * sorts the readable pictures in natural order and reads all numbers either from 0 or as program
 * numbers. It then hands each card to the first file that claims it.
 */
#include "decks/loose_scans.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <algorithm>

#include "datafiles/natural_order.h"
#include "decks/card_ids.h"

namespace quillory {

namespace {

// The back is one past the last face. kAmbiguous marks a table entry that two cards claim, and
// GuessFromName turns it into "no guess".
constexpr int kBackCard = 79;
constexpr int kAmbiguous = -1;

// Builds the two-digit canonical id, e.g. 8 → "major_arcana.08", and looks up its card.
int MajorCard(int openNumber) {
  return CardForCanonicalId(QStringLiteral("major_arcana.%1").arg(openNumber, 2, 10, QLatin1Char('0')));
}

// Builds the id from the canonical suit and rank keys, e.g. ("cups", "queen") →
// "minor_arcana.cups.queen".
int MinorCard(const char* suit, const char* rank) {
  return CardForCanonicalId(QStringLiteral("minor_arcana.%1.%2").arg(QLatin1String(suit), QLatin1String(rank)));
}

// Canonical rank keys, indexed by rank 0-13 (ace … king); MinorCard and CardFromZeroBased index
// them the same way.
constexpr const char* kRanks[14] = {"ace",   "two",  "three", "four", "five",   "six",   "seven",
                                    "eight", "nine", "ten",   "page", "knight", "queen", "king"};

// Every whole name a file may carry, written as Tokens() run together (lower case, no separators,
// numbers without leading zeros), and its card. A name two cards could claim guesses none.
const QHash<QString, int>& Names() {
  // The table is a function-local static, so it is built on the first call only and shared by
  // every later guess.
  static const QHash<QString, int> names = [] {
    QHash<QString, int> table;
    // The first card to claim a name keeps it, and a repeated claim by the same card changes
    // nothing. A claim by a different card turns the entry into kAmbiguous, and it stays so: no
    // later card equals -1.
    const auto add = [&table](const QString& name, int card) {
      const auto found = table.constFind(name);
      if (found == table.constEnd())
        table.insert(name, card);
      else if (found.value() != card)
        table.insert(name, kAmbiguous);
    };

    // Keyed by the open major number 0-21. Each word is added bare and with "the" in front, so
    // "the_fool" (tokens "the", "fool") matches "thefool".
    const QList<QPair<int, QStringList>> majors = {
        {0, {"fool", "愚者"}},
        {1, {"magician", "magus", "魔術師"}},
        {2, {"highpriestess", "priestess", "papess", "女教皇"}},
        {3, {"empress", "女帝"}},
        {4, {"emperor", "皇帝"}},
        {5, {"hierophant", "pope", "教皇"}},
        {6, {"lovers", "lover", "恋人"}},
        {7, {"chariot", "戦車"}},
        {8, {"strength", "fortitude", "力"}},
        {9, {"hermit", "隠者"}},
        {10, {"wheeloffortune", "wheelfortune", "wheel", "fortune", "運命の輪"}},
        {11, {"justice", "正義"}},
        {12, {"hangedman", "hanged", "hangman", "吊された男", "吊るされた男", "吊し人", "吊るし人"}},
        {13, {"death", "死神"}},
        {14, {"temperance", "節制"}},
        {15, {"devil", "悪魔"}},
        {16, {"tower", "塔"}},
        {17, {"star", "星"}},
        {18, {"moon", "月"}},
        {19, {"sun", "太陽"}},
        {20, {"judgement", "judgment", "審判"}},
        {21, {"world", "世界"}},
    };
    // Index 0 holds "0" because there is no Roman zero. The prefix loop then adds "ar0" twice for
    // the same card, which add() accepts.
    static const char* const kRoman[22] = {"0",    "i",    "ii",    "iii", "iv",  "v",    "vi",  "vii",
                                           "viii", "ix",   "x",     "xi",  "xii", "xiii", "xiv", "xv",
                                           "xvi",  "xvii", "xviii", "xix", "xx",  "xxi"};
    // Each prefix is joined to both the number and the Roman form, e.g. "ar12" and "trumpxii".
    // Tokens() splits "ar00" into "ar" and "0", and the run joins them again into "ar0".
    const QStringList majorPrefixes = {"major", "maj", "ar", "m", "majorarcana", "arcana", "trump", "trumps"};
    for (const auto& [number, words] : majors) {
      const int card = MajorCard(number);
      for (const QString& word : words) {
        add(word, card);
        add(QStringLiteral("the") + word, card);
      }
      for (const QString& prefix : majorPrefixes) {
        add(prefix + QString::number(number), card);
        add(prefix + QLatin1String(kRoman[number]), card);
      }
    }

    // The first member is the canonical suit key; the words include playing-card suits, which all
    // map to the same card.
    const QList<QPair<const char*, QStringList>> suits = {
        {"wands",
         {"wands", "wand", "rods", "rod", "staves", "staff", "batons", "baton", "clubs", "club", "棒", "ワンド"}},
        {"cups", {"cups", "cup", "chalices", "chalice", "hearts", "聖杯", "カップ"}},
        {"swords", {"swords", "sword", "blades", "blade", "spades", "剣", "ソード"}},
        {"pentacles",
         {"pentacles", "pentacle", "pents", "pent", "coins", "coin", "disks", "disk", "discs", "disc", "diamonds",
          "金貨", "ペンタクル"}},
    };
    const QStringList rankWords[14] = {
        {"ace", "one", "a"},
        {"two"},
        {"three"},
        {"four"},
        {"five"},
        {"six"},
        {"seven"},
        {"eight"},
        {"nine"},
        {"ten"},
        {"page", "jack", "princess", "knave"},
        {"knight", "prince"},
        {"queen"},
        {"king"},
    };
    // Only aces and courts get Japanese rank words; Japanese pip cards are matched by their digit.
    const QStringList rankJapanese[14] = {
        {"エース"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"ページ", "ペイジ"}, {"ナイト"}, {"クィーン", "クイーン"},
        {"キング"}};
    for (const auto& [suit, suitWords] : suits) {
      for (int rank = 0; rank < 14; ++rank) {
        const int card = MinorCard(suit, kRanks[rank]);
        for (const QString& suitWord : suitWords) {
          // Any first character beyond ASCII marks a Japanese suit word. It gets a "の" stem and a
          // bare stem, each followed by a digit or a Japanese rank word, e.g. "聖杯のクィーン" or "聖杯10".
          const bool japanese = suitWord.front().unicode() > 0x7f;
          if (japanese) {
            for (const QString& stem : {suitWord + QStringLiteral("の"), suitWord}) {
              if (rank < 10) add(stem + QString::number(rank + 1), card);
              for (const QString& word : rankJapanese[rank]) add(stem + word, card);
            }
            continue;
          }
          // Numbered courts (11 page … 14 king) only after the suit, as scans are usually numbered.
          add(suitWord + QString::number(rank + 1), card);
          if (rank < 10) add(QString::number(rank + 1) + QStringLiteral("of") + suitWord, card);
          if (rank < 10) add(QString::number(rank + 1) + suitWord, card);
          for (const QString& word : rankWords[rank]) {
            add(word + QStringLiteral("of") + suitWord, card);
            add(word + suitWord, card);
            add(suitWord + word, card);
          }
        }
      }
    }

    // These names map to kBackCard and no face, so a file named "back" is never guessed as a face.
    for (const char* back : {"back", "cardback", "backside", "cardbacks", "裏", "裏面"})
      add(QString::fromUtf8(back), kBackCard);
    return table;
  }();
  return names;
}

// How characters group into words: a change of kind ends a word.
enum class TokenKind { Latin, Digits, Other };

TokenKind KindOf(QChar c) {
  // Digits are tested first so they never count as Latin; below U+0250 lies Latin up to Latin
  // Extended-B, and everything above (kana, kanji) is Other.
  if (c.isDigit()) return TokenKind::Digits;
  if (c.unicode() < 0x250) return TokenKind::Latin;
  return TokenKind::Other;
}

// The name's words: runs of letters of one script or of digits, split at separators and
// punctuation; full-width characters folded to their plain forms, numbers without leading zeros.
QStringList Tokens(const QString& fileName) {
  // Only the last extension is removed; dot > 0 keeps a name that starts with a dot whole, e.g.
  // ".png" stays ".png".
  const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
  const QString stem = dot > 0 ? fileName.left(dot) : fileName;
  // NFKC turns full-width letters and digits into plain ones ("０１" → "01"), and case folding
  // lowers them, matching the lower-case table keys.
  const QString folded = stem.normalized(QString::NormalizationForm_KC).toCaseFolded();
  QStringList tokens;
  QString token;
  TokenKind kind = TokenKind::Latin;
  const auto finish = [&] {
    if (token.isEmpty()) return;
    if (kind == TokenKind::Digits) {
      qsizetype zeros = 0;
      while (zeros + 1 < token.size() && token[zeros] == QLatin1Char('0')) ++zeros;
      token.remove(0, zeros);
    }
    tokens << token;
    token.clear();
  };
  for (const QChar c : folded) {
    // Combining marks stay inside the word so a decomposed kana with its sound mark is not cut
    // apart; every other non-letter, non-digit character ends the word.
    if (!c.isLetterOrNumber() && c.category() != QChar::Mark_NonSpacing &&
        c.category() != QChar::Mark_SpacingCombining) {
      finish();
      continue;
    }
    const TokenKind next = KindOf(c);
    // A change of kind ends the word: "Pents10" gives "pents" and "10".
    if (!token.isEmpty() && next != kind) finish();
    kind = next;
    token += c;
  }
  finish();
  return tokens;
}

// Any Unicode digit counts.
bool IsNumber(const QString& token) {
  return !token.isEmpty() && std::all_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); });
}

struct NameGuess {
  // The card holds kAmbiguous inside GuessFromName until it is reset to 0 before returning.
  int card = 0;     // from a name
  int number = -1;  // the file's one number, when no name was found
};

// The longest run of whole words that is a card's name wins; noise before and after (a scan's
// running number, a deck's prefix) is passed over. Two different cards at the same length guess none.
NameGuess GuessFromName(const QString& fileName) {
  // Every contiguous run of tokens is tried. In "01-magician.png" (tokens "1", "magician") the
  // runs "1" and "1magician" are unknown, so "magician" wins at length 8. Length counts characters
  // of the joined run, not tokens.
  const QStringList tokens = Tokens(fileName);
  const QHash<QString, int>& names = Names();
  NameGuess guess;
  qsizetype bestLength = 0;
  for (qsizetype first = 0; first < tokens.size(); ++first) {
    QString run;
    for (qsizetype last = first; last < tokens.size(); ++last) {
      run += tokens[last];
      const auto found = names.constFind(run);
      if (found == names.constEnd() || run.size() < bestLength) continue;
      if (run.size() > bestLength) {
        bestLength = run.size();
        guess.card = found.value();
      } else if (guess.card != found.value()) {
        guess.card = kAmbiguous;
      }
    }
  }
  if (guess.card == kAmbiguous) guess.card = 0;
  // Once any name matched, even an ambiguous one, the number fallback is not used.
  if (bestLength > 0) return guess;
  qsizetype numbers = 0;
  for (const QString& token : tokens) {
    if (!IsNumber(token)) continue;
    ++numbers;
    bool ok = false;
    // Numbers longer than four digits give -1. Exactly one numeric token is required, so
    // "scan_12.jpg" gives 12, while "2023_05.jpg" gives -1.
    const int number = token.size() <= 4 ? token.toInt(&ok) : -1;
    guess.number = ok ? number : -1;
  }
  if (numbers != 1) guess.number = -1;
  return guess;
}

// A number counted from 0 in the usual deck order: the majors Fool … World, then wands, cups,
// swords and pentacles each ace … king, then the back.
int CardFromZeroBased(int number) {
  static constexpr const char* kOrder[4] = {"wands", "cups", "swords", "pentacles"};
  if (number < 0) return 0;
  if (number <= 21) return MajorCard(number);
  if (number < kOpenDeckCardCount) return MinorCard(kOrder[(number - 22) / 14], kRanks[(number - 22) % 14]);
  return number == kOpenDeckCardCount ? kBackCard : 0;
}

// Program numbers 1-79 are taken as they stand; 0, negatives and anything larger give no card.
int CardFromProgramNumber(int number) { return number >= 1 && number <= kBackCard ? number : 0; }

}  // namespace

int GuessCardFromFileName(const QString& fileName) {
  const NameGuess guess = GuessFromName(QFileInfo(fileName).fileName());
  // A name beats a number. With no folder to show whether numbers count from 0, the number is
  // always read as a program number.
  return guess.card != 0 ? guess.card : CardFromProgramNumber(guess.number);
}

QList<ScanGuess> GuessLooseScans(const QString& folder) {
  QSet<QString> readable;
  // Suffixes are matched in lower case against the formats Qt's image readers report.
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    readable.insert(QString::fromLatin1(format).toLower());

  QFileInfoList files;
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
    if (info.isFile() && readable.contains(info.suffix().toLower())) files << info;
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Natural order puts "2.jpg" before "10.jpg". The stable sort plus the exact-name tie-break make
  // the order, and so which file wins a duplicate card, the same on every platform.
  std::stable_sort(files.begin(), files.end(), [&collator](const QFileInfo& a, const QFileInfo& b) {
    // Names equal but for letter case keep one order, whatever the folder's listing.
    if (NaturalLess(collator, a.fileName(), b.fileName())) return true;
    if (NaturalLess(collator, b.fileName(), a.fileName())) return false;
    return a.fileName() < b.fileName();
  });

  QList<NameGuess> guesses;
  // One file whose only clue is the number 0 switches every number-only file to zero-based deck
  // order. Then "00.jpg" is the fool; without such a file, "1.jpg" is card 1.
  bool countsFromZero = false;
  for (const QFileInfo& info : files) {
    guesses << GuessFromName(info.fileName());
    if (guesses.back().card == 0 && guesses.back().number == 0) countsFromZero = true;
  }

  QList<ScanGuess> result;
  QSet<int> taken;
  for (qsizetype i = 0; i < files.size(); ++i) {
    const NameGuess& guess = guesses[i];
    int card = guess.card;
    if (card == 0) card = countsFromZero ? CardFromZeroBased(guess.number) : CardFromProgramNumber(guess.number);
    // The first file in sorted order keeps a card, and later files claiming it get 0, which keeps
    // the promise that no card is guessed twice.
    if (card != 0 && taken.contains(card)) card = 0;
    if (card != 0) taken.insert(card);
    result << ScanGuess{files[i].absoluteFilePath(), card};
  }
  return result;
}

}  // namespace quillory
