/*
 * Translates between the spread source form and SpreadDef. SpreadCompiler reads the source line by
 * line and dispatches each "key: value" line by its key. "position N" lines fill Positions in
 * order, "line" lines fill the line tables, and "description1: |" opens a block that gathers the
 * following two-space-indented lines until an unindented line closes it. Checks that need the
 * whole source (kind, deck, line ends, the meaning card position, the program) wait for finish()
 * after the last line. The dump side writes a SpreadDef back as source, and DumpSpreadFile
 * compiles that dump again and compares fields to report what the source form cannot reproduce.
 */
#include "spread_source.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <set>

#include "datafiles/action_names.h"
#include "datafiles/field_numbers.h"
#include "datafiles/spread_field_map.h"

namespace quillory::qdata {
namespace {

// Card counts per deck kind; deck() numbers cards from 1 up to these.
constexpr int kTarotDeck = 78;
constexpr int kRuneDeck = 25;
// deck() takes the majors as cards 1 to 22 and the minors as 23 to 78.
constexpr int kMajors = 22;
// "[1.3][" and "]" leave this many characters of the 31 the spread file page reads.
constexpr int kVisibleNameLength = 24;
// Bound in both signs for X and Y, and the upper bound for the design size.
constexpr int kMaxCoordinate = 100000;

// Fields from this number up to kSpreadFieldCount - 1 are named "reserved" by SpreadFieldName.
constexpr int kFirstReservedField = 884;

// Visitor for VisitSpreadFields that keeps the pattern of the one field numbered wanted, with %1
// filled from index when index is 0 or more.
struct FieldNamer {
  int wanted;
  QString name;
  template <typename T>
  void operator()(int f, const char16_t* pattern, int index, const T&) {
    if (f != wanted) return;
    name = QString::fromUtf16(pattern);
    if (index >= 0) name = name.arg(index);
  }
};

// Cards and action codes are held as two-digit pairs: 5 becomes "05".
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Reads count pairs from the start of text; a pair that is missing or not two digits counts as 0.
// Example: "0578" with count 3 gives 5, 78, 0.
QList<int> PairsOf(const QString& text, int count) {
  QList<int> numbers;
  for (int i = 0; i < count; ++i) {
    qint32 n = 0;
    const QString pair = text.mid(2 * i, 2);
    if (pair.size() == 2 && pair[0].isDigit() && pair[1].isDigit()) n = pair.toInt();
    numbers.append(n);
  }
  return numbers;
}

// Both ends are included; first greater than last gives an empty list.
QList<int> Range(int first, int last) {
  QList<int> cards;
  for (int c = first; c <= last; ++c) cards.append(c);
  return cards;
}

// ---- Compiler ----

class SpreadCompiler {
 public:
  // While a block is open, blank lines and lines indented by two spaces belong to it. Other
  // indented lines are errors, and any other line closes the block and is then read as usual.
  // line_ is set to 0 before finish(), so its errors without an explicit line concern the whole
  // file.
  SpreadCompileResult run(QStringView source) {
    const QStringList lines = SourceLines(source);
    for (int index = 0; index < lines.size(); ++index) {
      line_ = index + 1;
      const QString& text = lines[index];
      if (block_) {
        if (text.isEmpty()) {
          // Blank lines are kept inside a block so paragraph breaks survive; closeBlock trims
          // those at its ends.
          block_->lines.append({line_, QString()});
          continue;
        }
        if (text.startsWith(QStringLiteral("  "))) {
          // Only the two-space indent is removed; deeper indentation stays part of the text.
          block_->lines.append({line_, text.mid(2)});
          continue;
        }
        if (text[0] == u' ' || text[0] == u'\t') {
          error(QCoreApplication::translate("QdataSource", "description lines are indented by two spaces"));
          continue;
        }
        // The block is closed before the line is read, so a key right after a block both ends it
        // and is handled.
        closeBlock();
      }
      if (text.isEmpty() || text.startsWith(u'#')) continue;
      if (text[0] == u' ' || text[0] == u'\t') {
        error(
            QCoreApplication::translate("QdataSource", "unexpected indented line (only description text is indented)"));
        continue;
      }
      keyLine(text);
    }
    closeBlock();
    line_ = 0;
    finish();
    return std::move(result_);
  }

 private:
  struct NumberedLine {
    int line;
    QString text;
  };
  struct Block {
    QString* target;
    int line;
    QList<NumberedLine> lines;
  };

  // A line of -1 means the current line; finish() and closeBlock pass the line an error belongs
  // to.
  void error(const QString& message, int line = -1) { result_.errors.append({line < 0 ? line_ : line, message}); }
  void warning(const QString& message, int line = -1) { result_.warnings.append({line < 0 ? line_ : line, message}); }

  // Empty lines at both ends are dropped, each line's characters are checked against its own line
  // number, and the lines are joined with CR LF into the target. Brackets are checked on the
  // joined text, reported at the key line, because a bracket may pair across lines.
  void closeBlock() {
    if (!block_) return;
    QList<NumberedLine>& lines = block_->lines;
    while (!lines.isEmpty() && lines.first().text.isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.last().text.isEmpty()) lines.removeLast();
    QStringList texts;
    for (const NumberedLine& line : lines) {
      if (const QString problem = Cp932Problem(line.text); !problem.isEmpty()) error(problem, line.line);
      texts.append(line.text);
    }
    *block_->target = texts.join(QStringLiteral("\r\n"));
    if (const QString problem = BracketProblem(*block_->target); !problem.isEmpty()) error(problem, block_->line);
    block_.reset();
  }

  // On a problem the text is still stored; the result only tells whether an error was added.
  bool checkText(const QString& text) {
    const QString problem = TextStorageProblem(text);
    if (problem.isEmpty()) return true;
    error(problem);
    return false;
  }

  // A number word in [low, high]; what names it in the message.
  template <typename Int>
  bool number(const Word& word, qint64 low, qint64 high, const QString& what, Int& target) {
    // A quoted word is never a number, so "5" in quotes is refused.
    const std::optional<qint64> value = word.quoted ? std::nullopt : ParseInteger(word.text);
    if (!value) {
      error(QCoreApplication::translate("QdataSource", "bad number \"%1\" for %2").arg(word.text, what));
      return false;
    }
    if (*value < low || *value > high) {
      error(QCoreApplication::translate("QdataSource", "%1 must be %2 to %3, not %4")
                .arg(what)
                .arg(low)
                .arg(high)
                .arg(*value));
      return false;
    }
    // The range check comes first, so the cast is exact whenever [low, high] fits Int.
    target = static_cast<Int>(*value);
    return true;
  }

  // Reads X and Y from words[at] and words[at + 1]; Y is read only when X is valid.
  bool point(const QList<Word>& words, qsizetype at, const QString& what, qint32& x, qint32& y) {
    if (words.size() < at + 2) {
      error(QCoreApplication::translate("QdataSource", "%1 needs X and Y").arg(what));
      return false;
    }
    return number(words[at], -kMaxCoordinate, kMaxCoordinate, what + QStringLiteral(" X"), x) &&
           number(words[at + 1], -kMaxCoordinate, kMaxCoordinate, what + QStringLiteral(" Y"), y);
  }

  // Exactly two words are allowed, for keys that take nothing but a point.
  bool pointOnly(const QList<Word>& words, const QString& key, qint32& x, qint32& y) {
    if (words.size() != 2) {
      error(QCoreApplication::translate("QdataSource", "%1: expected X Y").arg(key));
      return false;
    }
    return point(words, 0, key, x, y);
  }

  void keyLine(const QString& text) {
    // The key ends at the first colon, so "message: a: b" gives the value "a: b".
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
      error(QCoreApplication::translate("QdataSource", "expected \"key: value\", found \"%1\"").arg(text));
      return;
    }
    const QString key = text.left(colon).trimmed();
    const QString value = text.mid(colon + 1).trimmed();
    // Matches "position" followed by any non-blank word; position() checks that the word is a
    // number.
    static const QRegularExpression positionKey(QStringLiteral("^position\\s+(\\S+)$"));
    if (const QRegularExpressionMatch m = positionKey.match(key); m.hasMatch()) {
      position(m.captured(1), value);
      return;
    }
    if (key == u"line") {
      line(value);
      return;
    }
    static const QStringList single = {
        QStringLiteral("name"),         QStringLiteral("kind"),         QStringLiteral("design"),
        QStringLiteral("deck"),         QStringLiteral("message"),      QStringLiteral("start"),
        QStringLiteral("meaning"),      QStringLiteral("meaning-card"), QStringLiteral("significator"),
        QStringLiteral("key-card"),     QStringLiteral("line-width"),   QStringLiteral("program"),
        QStringLiteral("description1"), QStringLiteral("description2")};
    if (!single.contains(key)) {
      error(QCoreApplication::translate("QdataSource", "unknown key \"%1\"").arg(key));
      return;
    }
    // Each key in single may appear once; seen_ keeps the first line for the message.
    if (seen_.contains(key)) {
      error(QCoreApplication::translate("QdataSource", "\"%1\" given twice (first on line %2)")
                .arg(key)
                .arg(seen_.value(key)));
      return;
    }
    // The key is recorded before its value is checked, so a repeat is reported even when the first
    // value was bad.
    seen_.insert(key, line_);
    SpreadDef& s = result_.spread;

    if (key == u"name" || key == u"message") {
      QString& target = key == u"name" ? s.FileName : s.Message;
      // Name and message are taken whole and unescaped, not split into words, so blanks and quotes
      // stay.
      target = UnescapeText(value);
      checkText(target);
      // Only a warning; the length counts UTF-16 units after unescaping.
      if (key == u"name" && target.size() > kVisibleNameLength) {
        warning(QCoreApplication::translate("QdataSource",
                                            "names longer than %1 characters show as 名称不明 on the spread file page")
                    .arg(kVisibleNameLength));
      }
      return;
    }
    if (key == u"description1" || key == u"description2") {
      if (!value.isEmpty() && value != u"|") {
        error(QCoreApplication::translate("QdataSource",
                                          "write \"%1: |\" and the text on the lines below, indented by two spaces")
                  .arg(key));
        return;
      }
      // The block points into result_.spread, which lives as long as the compiler, and closeBlock
      // fills it in.
      block_ = Block{key == u"description1" ? &s.Description1 : &s.Description2, line_, {}};
      return;
    }

    QString splitError;
    // The remaining keys take their value as words.
    const std::optional<QList<Word>> parsed = SplitWords(value, splitError);
    if (!parsed) {
      error(splitError);
      return;
    }
    const QList<Word>& words = *parsed;
    if (key == u"kind") {
      if (words.size() == 1 && (words[0].text == u"tarot" || words[0].text == u"rune") && !words[0].quoted) {
        // Kind defaults to 0, so kindGiven_ tells a missing kind from "tarot".
        s.Kind = words[0].text == u"rune" ? 1 : 0;
        kindGiven_ = true;
      } else {
        error(QCoreApplication::translate("QdataSource", "kind is \"tarot\" or \"rune\", not \"%1\"").arg(value));
      }
    } else if (key == u"design") {
      if (words.size() != 2) {
        error(QCoreApplication::translate("QdataSource", "design: expected WIDTH HEIGHT"));
        return;
      }
      // Both numbers are checked even when the first fails, so both problems are reported.
      number(words[0], 0, kMaxCoordinate, QCoreApplication::translate("QdataSource", "design width"), s.DesignWidth);
      number(words[1], 0, kMaxCoordinate, QCoreApplication::translate("QdataSource", "design height"), s.DesignHeight);
    } else if (key == u"deck") {
      // Deck words are kept for finish() because their meaning depends on the kind, which may come
      // later in the file.
      deckWords_ = words;
      deckLine_ = line_;
    } else if (key == u"start") {
      start(words);
    } else if (key == u"meaning") {
      meaning(words);
    } else if (key == u"meaning-card") {
      // Accepts "X Y" or "X Y position N", with position as a bare word.
      if (words.size() != 2 && !(words.size() == 4 && words[2].text == u"position" && !words[2].quoted)) {
        error(QCoreApplication::translate("QdataSource",
                                          "meaning-card: expected X Y, optionally followed by \"position N\""));
        return;
      }
      point(words, 0, QCoreApplication::translate("QdataSource", "meaning card box"), s.MeaningCardBoxX,
            s.MeaningCardBoxY);
      if (words.size() == 4 &&
          number(words[3], 1, kMaxPositions, QCoreApplication::translate("QdataSource", "meaning card position"),
                 s.MeaningCardPosition)) {
        // Recorded so finish() can point at this line when N exceeds the position count.
        meaningCardLine_ = line_;
      }
    } else if (key == u"significator") {
      pointOnly(words, key, s.SignificatorBoxX, s.SignificatorBoxY);
    } else if (key == u"key-card") {
      pointOnly(words, key, s.KeyCardBoxX, s.KeyCardBoxY);
    } else if (key == u"line-width") {
      if (words.size() != 1) {
        error(QCoreApplication::translate("QdataSource", "line-width: expected one number"));
        return;
      }
      number(words[0], 0, 1000, QCoreApplication::translate("QdataSource", "line width"), s.LineWidth);
    } else if (key == u"program") {
      program(words);
    }
  }

  // Words repeated within one key's value are refused; given is the set of that value's words.
  bool once(QSet<QString>& given, const QString& word) {
    if (given.contains(word)) {
      error(QCoreApplication::translate("QdataSource", "\"%1\" given twice").arg(word));
      return false;
    }
    given.insert(word);
    return true;
  }

  // Words may come in any order; "background" also takes the next word as its number.
  // BackgroundAtStart is set only when that number is valid.
  void start(const QList<Word>& words) {
    SpreadDef& s = result_.spread;
    QSet<QString> given;
    for (qsizetype i = 0; i < words.size(); ++i) {
      const Word& w = words[i];
      if (w.quoted) {
        error(QCoreApplication::translate("QdataSource", "unexpected \"%1\" in start").arg(w.text));
        continue;
      }
      if (!once(given, w.text)) continue;
      if (w.text == u"message") {
        s.MessageAtStart = 1;
      } else if (w.text == u"layout") {
        s.LayoutAtStart = 1;
      } else if (w.text == u"background") {
        if (i + 1 >= words.size()) {
          error(QCoreApplication::translate("QdataSource", "background needs its number 0-9 (BACK01-BACK10)"));
          return;
        }
        if (number(words[++i], 0, 9, QCoreApplication::translate("QdataSource", "background number"),
                   s.BackgroundNumber))
          s.BackgroundAtStart = 1;
      } else {
        error(QCoreApplication::translate("QdataSource", "unknown word \"%1\" in start (message, layout, background N)")
                  .arg(w.text));
      }
    }
  }

  // Reads "mode M" and "panel X Y" in any order; each consumes the words after it.
  void meaning(const QList<Word>& words) {
    SpreadDef& s = result_.spread;
    QSet<QString> given;
    for (qsizetype i = 0; i < words.size(); ++i) {
      const Word& w = words[i];
      if (w.quoted || (w.text != u"mode" && w.text != u"panel")) {
        error(QCoreApplication::translate("QdataSource", "unknown word \"%1\" in meaning (mode M, panel X Y)")
                  .arg(w.text));
        continue;
      }
      if (!once(given, w.text)) return;
      if (w.text == u"mode") {
        if (i + 1 >= words.size()) {
          error(QCoreApplication::translate("QdataSource", "mode needs its number 0-6"));
          return;
        }
        number(words[++i], 0, 6, QCoreApplication::translate("QdataSource", "meaning display mode"),
               s.MeaningDisplayMode);
      } else {
        if (!point(words, i + 1, QCoreApplication::translate("QdataSource", "meaning panel"), s.MeaningPanelX,
                   s.MeaningPanelY))
          return;
        // Skips the X and Y just read by point.
        i += 2;
      }
    }
  }

  // Quoted words are action display names looked up by ActionCodeFromName; unquoted words are
  // codes of at most two digits, so "7" and "07" both give 7. Codes are kept in order and written
  // by finish().
  void program(const QList<Word>& words) {
    for (const Word& w : words) {
      if (w.quoted) {
        const std::optional<int> code = ActionCodeFromName(w.text);
        if (code) {
          codes_.append(*code);
        } else {
          error(
              QCoreApplication::translate("QdataSource", "unknown action name \"%1\"%2").arg(w.text, NameHint(w.text)));
        }
        continue;
      }
      const std::optional<qint64> code = w.text.size() <= 2 ? ParseInteger(w.text) : std::nullopt;
      // ParseInteger accepts "-1", so the minus is refused here.
      if (!code || w.text.startsWith(u'-')) {
        error(QCoreApplication::translate("QdataSource",
                                          "bad action code \"%1\" (two digits, or a display name in quotes)")
                  .arg(w.text));
      } else if (*code >= kActionCodeCount) {
        error(QCoreApplication::translate("QdataSource", "action code %1 is outside 00-59").arg(w.text));
      } else {
        codes_.append(static_cast<int>(*code));
      }
    }
  }

  // Names differ in blanks and in full- and half-width brackets that are easy to mistype.
  static QString NameHint(const QString& name) {
    const auto fold = [](QString text) {
      text.replace(u'(', u'（').replace(u')', u'）').remove(u' ').remove(QChar(0x3000));
      return text;
    };
    const QString wanted = fold(name);
    for (int code = 0; code < kActionCodeCount; ++code) {
      const QString full = ActionName(code);
      if (fold(full) == wanted || fold(full.mid(4)) == wanted) {
        return QCoreApplication::translate("QdataSource", " (did you mean \"%1\"?)").arg(full.mid(4).trimmed());
      }
    }
    return {};
  }

  void position(const QString& numberText, const QString& value) {
    SpreadDef& s = result_.spread;
    const std::optional<qint64> n = ParseInteger(numberText);
    // Example: positions 1, 2, 4, 5. Position 4 is out of order (3 expected), lastPosition_
    // becomes 4, and 5 is then accepted. Numbers below 1 or above kMaxPositions + 1 leave the
    // count where it is.
    const int expected = lastPosition_ + 1;
    if (!n) {
      error(QCoreApplication::translate("QdataSource", "bad position number \"%1\"").arg(numberText));
      return;
    }
    // Numbering goes on from a misnumbered position, so one slip is reported once.
    if (*n >= 1 && *n <= kMaxPositions + 1) lastPosition_ = static_cast<int>(*n);
    if (*n != expected) {
      error(QCoreApplication::translate(
                "QdataSource", "position %1 out of order: positions are numbered 1, 2, 3 … and position %2 comes next")
                .arg(*n)
                .arg(expected));
      return;
    }
    // Reached only by numbering in order past the limit.
    if (expected > kMaxPositions) {
      error(QCoreApplication::translate("QdataSource", "more than %1 positions").arg(kMaxPositions));
      return;
    }
    // The count is raised before the words are read, so a position with bad words still counts.
    s.PositionCount = static_cast<qint16>(expected);
    // Positions are indexed from 1.
    SpreadPosition& p = s.Positions[expected];

    QString splitError;
    const std::optional<QList<Word>> parsed = SplitWords(value, splitError);
    if (!parsed) {
      error(splitError);
      return;
    }
    const QList<Word>& words = *parsed;
    QSet<QString> given;
    bool hasLabel = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
      const Word& w = words[i];
      const QString what = QCoreApplication::translate("QdataSource", "position %1").arg(expected);
      if (w.quoted) {
        error(QCoreApplication::translate("QdataSource",
                                          "unexpected \"%1\" in position %2 (a label text follows the word label)")
                  .arg(w.text)
                  .arg(expected));
        continue;
      }
      if (!once(given, w.text)) continue;
      if (w.text == u"card") {
        point(words, i + 1, what + QStringLiteral(" card"), p.CardX, p.CardY);
        // X and Y are skipped even when point refused them.
        i += 2;
      } else if (w.text == u"sideways") {
        p.Placement = 1;
      } else if (w.text == u"upright" || w.text == u"reversed") {
        // A second reading word is an error, and the last one stays.
        if (p.ReadingMode != 0)
          error(QCoreApplication::translate("QdataSource", "a position is read upright or reversed, not both"));
        p.ReadingMode = w.text == u"upright" ? 1 : 2;
      } else if (w.text == u"excluded") {
        p.Excluded = 1;
      } else if (w.text == u"label") {
        if (i + 1 >= words.size() || !words[i + 1].quoted) {
          error(QCoreApplication::translate("QdataSource", "label needs its text in quotes, then X Y"));
          return;
        }
        p.LabelText = words[i + 1].text;
        checkText(p.LabelText);
        point(words, i + 2, what + QStringLiteral(" label"), p.LabelX, p.LabelY);
        hasLabel = true;
        // Skips the quoted text, X and Y.
        i += 3;
      } else if (w.text == u"name") {
        point(words, i + 1, what + QStringLiteral(" name"), p.NameX, p.NameY);
        i += 2;
      } else {
        error(QCoreApplication::translate(
                  "QdataSource",
                  "unknown word \"%1\" in position %2 (card, sideways, upright, reversed, excluded, "
                  "label, name)")
                  .arg(w.text)
                  .arg(expected));
      }
    }
    if (!given.contains(QStringLiteral("card")))
      error(QCoreApplication::translate("QdataSource", "position %1 needs \"card X Y\"").arg(expected));
    // Labels must run from position 1 without a gap. Example: labels on 1 and 2, none on 3, one on
    // 4: position 4 is an error naming 3, and LabelCount stays 2.
    if (hasLabel) {
      if (firstUnlabelled_ > 0) {
        error(QCoreApplication::translate("QdataSource",
                                          "label on position %1 but none on position %2: labels go on positions 1 to "
                                          "LabelCount without a gap")
                  .arg(expected)
                  .arg(firstUnlabelled_));
      } else {
        s.LabelCount = static_cast<qint16>(expected);
      }
    } else if (firstUnlabelled_ == 0) {
      firstUnlabelled_ = expected;
    }
  }

  // Ends are checked here only against 1 to kMaxPositions; finish() checks them against the final
  // position count. An entry is counted only when both ends are valid.
  void line(const QString& value) {
    SpreadDef& s = result_.spread;
    QString splitError;
    const std::optional<QList<Word>> words = SplitWords(value, splitError);
    if (!words || words->size() != 2) {
      error(QCoreApplication::translate("QdataSource", "line: expected FROM TO (two position numbers)"));
      return;
    }
    if (lines_ >= kMaxLines) {
      error(QCoreApplication::translate("QdataSource", "more than %1 lines").arg(kMaxLines));
      return;
    }
    const int k = lines_;
    if (number((*words)[0], 1, kMaxPositions, QCoreApplication::translate("QdataSource", "line start"),
               s.LineFrom[k]) &&
        number((*words)[1], 1, kMaxPositions, QCoreApplication::translate("QdataSource", "line end"), s.LineTo[k])) {
      s.LineEnabled[k] = 1;
      // Keeps this entry's source line for finish()'s messages.
      lineLines_.append(line_);
      ++lines_;
    }
  }

  void finish() {
    SpreadDef& s = result_.spread;
    if (!kindGiven_) error(QCoreApplication::translate("QdataSource", "missing \"kind: tarot\" or \"kind: rune\""));
    if (s.PositionCount == 0)
      error(QCoreApplication::translate("QdataSource", "the spread has no positions (\"position 1: card X Y\")"));
    if (deckLine_ == 0) {
      error(
          QCoreApplication::translate("QdataSource", "missing \"deck:\" (all, majors, minors, runes or card numbers)"));
    } else if (kindGiven_) {
      deck();
    }
    for (int k = 0; k < lines_; ++k) {
      for (const qint32 end : {s.LineFrom[k], s.LineTo[k]}) {
        if (end > s.PositionCount) {
          error(QCoreApplication::translate("QdataSource", "line to position %1, but the spread has %2 positions")
                    .arg(end)
                    .arg(s.PositionCount),
                lineLines_[k]);
        }
      }
    }
    if (s.MeaningCardPosition > s.PositionCount) {
      error(QCoreApplication::translate("QdataSource", "meaning card position %1, but the spread has %2 positions")
                .arg(s.MeaningCardPosition)
                .arg(s.PositionCount),
            meaningCardLine_);
    }
    // Codes are written as pairs in order: 3 and 12 give "0312".
    s.StepCount = static_cast<qint16>(codes_.size());
    for (const int code : codes_) s.Program += TwoDigits(code);
    if (codes_.isEmpty())
      warning(QCoreApplication::translate("QdataSource", "the program is empty: the spread only clears the table"));
  }

  // Words expand to card numbers in the given order. Duplicates are found across words, so "majors
  // 05" reports card 05 twice. A card number has at most two characters, "5" or "05". DeckCount
  // and DeckList are written even when errors were found.
  void deck() {
    SpreadDef& s = result_.spread;
    const int size = s.Kind == 1 ? kRuneDeck : kTarotDeck;
    const QString kindName = s.Kind == 1 ? QStringLiteral("rune") : QStringLiteral("tarot");
    QList<int> cards;
    for (const Word& w : deckWords_) {
      if (w.quoted) {
        error(QCoreApplication::translate("QdataSource", "unexpected \"%1\" in deck").arg(w.text), deckLine_);
      } else if (w.text == u"all") {
        cards += Range(1, size);
      } else if (w.text == u"majors" || w.text == u"minors") {
        if (s.Kind == 1) {
          error(QCoreApplication::translate("QdataSource", "%1 is a tarot deck; this is a rune spread").arg(w.text),
                deckLine_);
        } else {
          cards += w.text == u"majors" ? Range(1, kMajors) : Range(kMajors + 1, kTarotDeck);
        }
      } else if (w.text == u"runes") {
        if (s.Kind == 1) {
          cards += Range(1, kRuneDeck);
        } else {
          error(QCoreApplication::translate("QdataSource", "runes is the rune deck; this is a tarot spread"),
                deckLine_);
        }
      } else {
        const std::optional<qint64> card = w.text.size() <= 2 ? ParseInteger(w.text) : std::nullopt;
        if (!card || *card < 1 || *card > size) {
          error(QCoreApplication::translate("QdataSource",
                                            "\"%1\" is not a %2 card number 01-%3 nor all/majors/minors/runes")
                    .arg(w.text, kindName)
                    .arg(size),
                deckLine_);
        } else {
          cards.append(static_cast<int>(*card));
        }
      }
    }
    std::set<int> seen;
    for (const int card : cards) {
      if (!seen.insert(card).second)
        error(QCoreApplication::translate("QdataSource", "card %1 is in the deck twice").arg(TwoDigits(card)),
              deckLine_);
    }
    if (cards.isEmpty()) error(QCoreApplication::translate("QdataSource", "the deck is empty"), deckLine_);
    // The deck must hold at least one card per position.
    if (cards.size() < s.PositionCount) {
      error(QCoreApplication::translate("QdataSource", "the deck has %1 cards but the spread needs %2")
                .arg(cards.size())
                .arg(s.PositionCount),
            deckLine_);
    }
    s.DeckCount = static_cast<qint16>(cards.size());
    for (const int card : cards) s.DeckList += TwoDigits(card);
  }

  SpreadCompileResult result_;
  int line_ = 0;
  std::optional<Block> block_;
  QHash<QString, int> seen_;
  bool kindGiven_ = false;
  QList<Word> deckWords_;
  int deckLine_ = 0;
  int meaningCardLine_ = 0;
  int lastPosition_ = 0;
  int firstUnlabelled_ = 0;
  int lines_ = 0;
  QList<int> lineLines_;
  QList<int> codes_;
};

// ---- Dump ----

QString DeckWords(const SpreadDef& s) {
  const QList<int> cards = PairsOf(s.DeckList, s.DeckCount);
  if (s.Kind == 1 && cards == Range(1, kRuneDeck)) return QStringLiteral("runes");
  if (s.Kind != 1) {
    if (cards == Range(1, kTarotDeck)) return QStringLiteral("all");
    if (cards == Range(1, kMajors)) return QStringLiteral("majors");
    if (cards == Range(kMajors + 1, kTarotDeck)) return QStringLiteral("minors");
  }
  QStringList words;
  for (const int card : cards) words.append(TwoDigits(card));
  return words.join(u' ');
}

// Writes a blank line, "key: |", then each text line indented by two spaces. Empty lines are
// written empty so no line ends in a blank, and compiling keeps them inside the block. An empty
// text writes only the key line.
void AppendBlock(QStringList& out, const QString& key, const QString& text) {
  out.append(QString());
  out.append(key + QStringLiteral(": |"));
  if (text.isEmpty()) return;
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  for (const QString& line : text.split(lineBreak))
    out.append(line.isEmpty() ? QString() : QStringLiteral("  ") + line);
}

// "key: value", or "key:" alone, so no line ends in a blank.
QString KeyValue(const char16_t* key, const QString& value) {
  return QString::fromUtf16(key) + (value.isEmpty() ? QStringLiteral(":") : QStringLiteral(": ") + value);
}

QString Point(qint32 x, qint32 y) { return QString::number(x) + u' ' + QString::number(y); }

}  // namespace

// A fresh compiler per call, since it holds per-source state.
SpreadCompileResult CompileSpreadSource(QStringView source) { return SpreadCompiler().run(source); }

QString SpreadFileText(const SpreadDef& spread) { return PackFields(SpreadFileFields(spread)); }

// Other numbers are named by visiting a default SpreadDef with FieldNamer; a number no field has
// gets the "beyond the spread file" text.
QString SpreadFieldName(int f) {
  if (f == 0) return QStringLiteral("version");
  if (f >= kFirstReservedField && f < kSpreadFieldCount) return QStringLiteral("reserved");
  SpreadDef unused;
  FieldNamer namer{f, {}};
  VisitSpreadFields(unused, namer);
  return namer.name.isEmpty() ? QCoreApplication::translate("QdataSource", "beyond the spread file") : namer.name;
}

// Name, kind, design, deck, meaning and program are always written. Other keys appear only when
// non-zero or non-empty, matching what compiling leaves when they are absent.
QString DumpSpreadSource(const SpreadDef& s) {
  QStringList out;
  // KeyValue writes "name:" for an empty name so the line has no trailing blank.
  out.append(KeyValue(u"name", EscapeText(s.FileName, false)));
  out.append(QStringLiteral("kind: ") + (s.Kind == 1 ? QStringLiteral("rune") : QStringLiteral("tarot")));
  out.append(QStringLiteral("design: ") + Point(s.DesignWidth, s.DesignHeight));
  out.append(QStringLiteral("deck: ") + DeckWords(s));
  if (!s.Message.isEmpty()) out.append(QStringLiteral("message: ") + EscapeText(s.Message, false));
  QStringList start;
  if (s.MessageAtStart == 1) start.append(QStringLiteral("message"));
  if (s.LayoutAtStart == 1) start.append(QStringLiteral("layout"));
  if (s.BackgroundAtStart == 1) start.append(QStringLiteral("background ") + QString::number(s.BackgroundNumber));
  if (!start.isEmpty()) out.append(QStringLiteral("start: ") + start.join(u' '));
  out.append(QStringLiteral("meaning: mode %1 panel ").arg(s.MeaningDisplayMode) +
             Point(s.MeaningPanelX, s.MeaningPanelY));
  if (s.MeaningCardBoxX != 0 || s.MeaningCardBoxY != 0 || s.MeaningCardPosition != 0) {
    QString line = QStringLiteral("meaning-card: ") + Point(s.MeaningCardBoxX, s.MeaningCardBoxY);
    if (s.MeaningCardPosition != 0) line += QStringLiteral(" position ") + QString::number(s.MeaningCardPosition);
    out.append(line);
  }
  if (s.SignificatorBoxX != 0 || s.SignificatorBoxY != 0) {
    out.append(QStringLiteral("significator: ") + Point(s.SignificatorBoxX, s.SignificatorBoxY));
  }
  if (s.KeyCardBoxX != 0 || s.KeyCardBoxY != 0) {
    out.append(QStringLiteral("key-card: ") + Point(s.KeyCardBoxX, s.KeyCardBoxY));
  }
  if (s.LineWidth != 0) out.append(QStringLiteral("line-width: ") + QString::number(s.LineWidth));

  const QList<int> codes = PairsOf(s.Program, s.StepCount);
  QStringList codeWords;
  for (const int code : codes) codeWords.append(TwoDigits(code));
  out.append(KeyValue(u"program", codeWords.join(u' ')));
  for (const int code : codes) {
    const QString name = ActionName(code);
    // Action names go on "#" lines, which compiling skips as comments.
    if (!name.isEmpty()) out.append(QStringLiteral("# ") + name);
  }

  out.append(QString());
  // Also bounded by kMaxPositions, since a file may claim more positions than the table holds.
  for (int i = 1; i <= s.PositionCount && i <= kMaxPositions; ++i) {
    const SpreadPosition& p = s.Positions[i];
    QString line = QStringLiteral("position %1: card ").arg(i) + Point(p.CardX, p.CardY);
    if (p.Placement == 1) line += QStringLiteral(" sideways");
    if (p.ReadingMode == 1) line += QStringLiteral(" upright");
    if (p.ReadingMode == 2) line += QStringLiteral(" reversed");
    if (p.Excluded == 1) line += QStringLiteral(" excluded");
    if (i <= s.LabelCount) {
      line += QStringLiteral(" label \"") + EscapeText(p.LabelText, true) + QStringLiteral("\" ") +
              Point(p.LabelX, p.LabelY);
    }
    if (p.NameX != 0 || p.NameY != 0) line += QStringLiteral(" name ") + Point(p.NameX, p.NameY);
    out.append(line);
  }

  bool anyLine = false;
  // Compiling fills line entries from 0 in order, so gaps between enabled entries do not survive.
  for (int k = 0; k < kMaxLines; ++k) {
    if (s.LineEnabled[k] != 1) continue;
    if (!anyLine) out.append(QString());
    anyLine = true;
    out.append(QStringLiteral("line: ") + Point(s.LineFrom[k], s.LineTo[k]));
  }

  AppendBlock(out, QStringLiteral("description1"), s.Description1);
  AppendBlock(out, QStringLiteral("description2"), s.Description2);
  // The text ends with a line break, which SourceLines does not read as another line.
  return out.join(u'\n') + u'\n';
}

// The file is parsed into fields, turned into a SpreadDef and dumped as source. That source is
// then compiled again and its fields compared with the file's, so every note names something the
// source form does not reproduce.
SpreadDump DumpSpreadFile(const QString& fileText) {
  SpreadDump dump;
  const FieldFile fields = ParseFields(fileText);
  const SpreadDef spread = SpreadFromFields(fields);
  dump.source = DumpSpreadSource(spread);
  if (!IsKnownVersion(fields.value(0))) {
    dump.notes.append(QCoreApplication::translate(
                          "QdataSource", "the program refuses this file: its version \"%1\" is not 1.1, 1.2 or 1.3")
                          .arg(EscapeText(fields.value(0), false)));
  }

  // Compiling the dump checks the round trip.
  const SpreadCompileResult again = CompileSpreadSource(dump.source);
  if (!again.errors.isEmpty()) {
    for (const SourceError& e : again.errors) {
      dump.notes.append(QCoreApplication::translate("QdataSource", "the source form does not compile: ") +
                        (e.line > 0 ? QCoreApplication::translate("QdataSource", "line %1: ").arg(e.line) : QString()) +
                        e.message);
    }
    // Without a compiled spread there is nothing to compare.
    return dump;
  }
  const QStringList wanted = SpreadFileFields(again.spread);
  constexpr int kMaxNotes = 40;
  int differing = 0;
  // The longer of the two lists is walked, so a field on one side only is reported as "nothing" on
  // the other.
  const qsizetype count = std::max(wanted.size(), fields.size());
  for (qsizetype f = 0; f < count; ++f) {
    const bool inFile = f < fields.size();
    const bool inSource = f < wanted.size();
    if (inFile && inSource && fields[f] == wanted[f]) continue;
    // Every difference is counted but only the first kMaxNotes get a note; the rest are summed up
    // below.
    if (++differing > kMaxNotes) continue;
    const QString held = inFile ? QStringLiteral("\"%1\"").arg(EscapeText(fields[f], false))
                                : QCoreApplication::translate("QdataSource", "nothing");
    const QString given = inSource ? QStringLiteral("\"%1\"").arg(EscapeText(wanted[f], false))
                                   : QCoreApplication::translate("QdataSource", "nothing");
    dump.notes.append(
        QCoreApplication::translate("QdataSource", "field %1 (%2): the file holds %3, the source gives %4")
            .arg(f)
            .arg(SpreadFieldName(static_cast<int>(f)), held, given));
  }
  if (differing > kMaxNotes)
    dump.notes.append(QCoreApplication::translate("QdataSource", "… and %1 more fields").arg(differing - kMaxNotes));
  // Equal fields with a different text mean only the layout differs; compiling writes PackFields'
  // form.
  if (differing == 0 && fileText != PackFields(wanted)) {
    dump.notes.append(QCoreApplication::translate(
        "QdataSource", "the fields agree but the file is laid out differently; compiling writes them packed"));
  }
  return dump;
}

}  // namespace quillory::qdata
