/*
 * Tests full-text search over journal readings and the query text built for it. The JournalSearch
 * fixture stores four readings whose spread names differ. found() runs a filter through both list
 * and count and checks that they agree, so each case states only the set of spread names it
 * expects. Cases cover Japanese matched inside longer text, input that must never act as FTS
 * syntax, filters combined, the index following every edit, and the cutting of overlong input by
 * BoundedSearch and SearchQuery.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "journal/journal_fixture.h"
#include "journal/journal_search.h"
#include "journal/journal_store.h"

namespace quillory {
namespace {

using testing::At;
using testing::Place;
using testing::Reading;
using testing::TempJournal;

// Readings told apart by their spread names.
class JournalSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every case needs an open temporary journal; stop here with the store's own message if it
    // failed.
    ASSERT_TRUE(journal_.opened()) << journal_.opened().message.toStdString();
    // A tarot reading (kind 0) of cards 1 and 17, the second reversed. Its notes hold English
    // words for the whole-word and prefix cases.
    JournalReading love = Reading(At(2026, 1, 10), QStringLiteral("恋"), 0,
                                  {Place(1, QStringLiteral("過去"), 1, QStringLiteral("魔術師")),
                                   Place(2, QStringLiteral("未来"), 17, QStringLiteral("塔"), true)});
    love.question = QStringLiteral("恋愛運について");
    love.tags = {QStringLiteral("恋愛"), QStringLiteral("private")};
    love.notes = QStringLiteral("walked NEAR the seashell shore");
    JournalReading work = Reading(At(2026, 2, 3), QStringLiteral("仕事"), 0,
                                  {Place(1, QStringLiteral("現状"), 65, QStringLiteral("金貨のエース"))});
    // Quotes, parentheses and AND in the question check that such characters are read as plain
    // text.
    work.question = QStringLiteral("Will the \"project\" (AND the team) work out?");
    work.tags = {QStringLiteral("仕事")};
    work.resultText = QStringLiteral("結果: 金貨のエース 正位置");
    JournalReading rune = Reading(At(2026, 2, 20), QStringLiteral("ルーン"), 1,
                                  {Place(1, QStringLiteral("答え"), 1, QStringLiteral("フェフ"))});
    // Full-width letters and an ideographic space, to be matched by plain ASCII queries.
    rune.notes = QStringLiteral("ＦＵＬＬ　ｗｉｄｔｈ notes");
    rune.tags = {QStringLiteral("仕事"), QStringLiteral("private")};
    JournalReading plain = Reading(At(2026, 3, 1), QStringLiteral("一枚"), 0,
                                   {Place(1, QStringLiteral("今日"), 17, QStringLiteral("塔"))});
    // Dates are love 2026-01-10, work 02-03, rune 02-20 and plain 03-01; the date filters below
    // rely on them.
    ASSERT_TRUE(journal_.store().addAll({love, work, rune, plain}));
  }

  QSet<QString> found(const JournalFilter& filter) {
    std::vector<JournalSummary> page;
    // A page of 100 holds all four readings, so a short page cannot hide a match.
    const FileReport report = journal_.store().list(filter, 100, 0, page);
    EXPECT_TRUE(report) << report.message.toStdString();
    QSet<QString> names;
    for (const JournalSummary& s : page) names.insert(s.spreadName);
    // Starting at -1 makes a count that was never written fail the comparison. count must apply
    // the same filter as list, or the sizes differ.
    qint64 count = -1;
    EXPECT_TRUE(journal_.store().count(filter, count));
    EXPECT_EQ(count, names.size());
    return names;
  }
  QSet<QString> words(const QString& text) {
    JournalFilter filter;
    filter.text = text;
    return found(filter);
  }

  TempJournal journal_;
};

QSet<QString> Names(std::initializer_list<const char16_t*> names) {
  QSet<QString> set;
  for (const char16_t* n : names) set.insert(QString::fromUtf16(n));
  return set;
}

// The expected result whenever nothing narrows the search.
const QSet<QString> kAll = Names({u"恋", u"仕事", u"ルーン", u"一枚"});

// Words match inside longer runs: 愛運 lies within the love question 恋愛運について, while 愛恋 reverses the
// order and matches nothing. 'seas shore' finds nothing because only the last word may be a
// prefix; 'seas' is not last, and the notes hold 'seashell', not 'seas'.
TEST_F(JournalSearch, JapaneseWordsAreFoundInsideLongerText) {
  const struct {
    const char16_t* words;
    QSet<QString> expected;
  } cases[] = {
      {u"恋愛", Names({u"恋"})},
      {u"愛運", Names({u"恋"})},
      {u"運", Names({u"恋"})},
      {u"恋愛運について", Names({u"恋"})},
      {u"愛恋", {}},
      {u"魔術", Names({u"恋"})},               // a card name
      {u"塔", Names({u"恋", u"一枚"})},        // one character, a whole card name
      {u"金貨のエース", Names({u"仕事"})},     // card name and result text
      {u"仕事", Names({u"仕事", u"ルーン"})},  // a spread name and a tag
      {u"仕事 金貨", Names({u"仕事"})},        // every word must match
      {u"private 塔", Names({u"恋"})},
      {u"full width", Names({u"ルーン"})},  // full-width letters read as plain ones
      {u"ＮＯＴＥＳ", Names({u"ルーン"})},
      {u"seas", Names({u"恋"})},  // the last word may be unfinished
      {u"seas shore", {}},        // the others may not
      {u"PROJECT", Names({u"仕事"})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(words(QString::fromUtf16(c.words)), c.expected) << QString::fromUtf16(c.words).toStdString();
}

// Every character of the input is text. A lone quote, star or bracket leaves no word, and an empty
// search matches all four readings. OR and NOT become words that must appear: no reading holds
// project, or and shore together, and none holds not. In '{notes}: shore', love has shore but not
// notes, and rune has notes but not shore.
TEST_F(JournalSearch, QueryWordsAreNeverSearchSyntax) {
  const struct {
    const char16_t* words;
    QSet<QString> expected;
  } cases[] = {
      {u"\"", kAll},  // nothing to look for
      {u"*", kAll},
      {u"()", kAll},
      {u"\"project", Names({u"仕事"})},
      {u"project\"", Names({u"仕事"})},
      {u"\"project\" OR \"shore\"", {}},  // OR is a word like any other: nobody wrote it
      {u"NEAR", Names({u"恋"})},          // a word of the notes, not the operator
      {u"NEAR(walked shore)", Names({u"恋"})},
      {u"AND", Names({u"仕事"})},
      {u"the AND", Names({u"仕事"})},
      {u"NOT project", {}},
      {u"(team", Names({u"仕事"})},
      {u"team)", Names({u"仕事"})},
      {u"question:work", {}},  // not a column filter: "question" is nowhere in the texts
      {u"-project", Names({u"仕事"})},
      {u"^walked", Names({u"恋"})},
      {u"proj*", Names({u"仕事"})},
      {u"{notes}: shore", {}},  // not a column filter: no reading has both words
  };
  for (const auto& c : cases)
    EXPECT_EQ(words(QString::fromUtf16(c.words)), c.expected) << QString::fromUtf16(c.words).toStdString();
}

TEST_F(JournalSearch, FiltersCombine) {
  // Builds a JournalFilter by passing it to the given setter, so each case fills only the fields
  // it means.
  const auto filter = [](auto&& set) {
    JournalFilter f;
    set(f);
    return f;
  };
  const struct {
    const char* name;
    JournalFilter filter;
    QSet<QString> expected;
  } cases[] = {
      {"nothing", {}, kAll},
      {"from", filter([](JournalFilter& f) { f.from = QDate(2026, 2, 3); }), Names({u"仕事", u"ルーン", u"一枚"})},
      {"to, the day itself", filter([](JournalFilter& f) { f.to = QDate(2026, 2, 3); }), Names({u"恋", u"仕事"})},
      {"from and to", filter([](JournalFilter& f) {
         f.from = QDate(2026, 2, 1);
         f.to = QDate(2026, 2, 28);
       }),
       Names({u"仕事", u"ルーン"})},
      {"spread", filter([](JournalFilter& f) { f.spreadName = QStringLiteral("一枚"); }), Names({u"一枚"})},
      {"kind", filter([](JournalFilter& f) { f.cardKind = 1; }), Names({u"ルーン"})},
      {"card of either kind", filter([](JournalFilter& f) { f.cardNo = 1; }), Names({u"恋", u"ルーン"})},
      {"card of a kind", filter([](JournalFilter& f) {
         f.cardNo = 1;
         f.cardKind = 0;
       }),
       Names({u"恋"})},
      {"tag", filter([](JournalFilter& f) { f.tag = QStringLiteral("private"); }), Names({u"恋", u"ルーン"})},
      {"tag and kind", filter([](JournalFilter& f) {
         f.tag = QStringLiteral("private");
         f.cardKind = 0;
       }),
       Names({u"恋"})},
      {"words, card and dates", filter([](JournalFilter& f) {
         // 塔 matches love and plain, and both hold card 17. Only plain is dated after 02-01.
         f.text = QStringLiteral("塔");
         f.cardNo = 17;
         f.from = QDate(2026, 2, 1);
       }),
       Names({u"一枚"})},
      {"a tag nobody has", filter([](JournalFilter& f) { f.tag = QStringLiteral("恋"); }), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(found(c.filter), c.expected) << c.name;
}

TEST_F(JournalSearch, TheIndexFollowsEveryChange) {
  JournalFilter byTag;
  byTag.tag = QStringLiteral("仕事");
  std::vector<JournalSummary> page;
  ASSERT_TRUE(journal_.store().list(byTag, 10, 0, page));
  ASSERT_EQ(page.size(), 2u);
  // The tag 仕事 is on work and rune. The one whose spread is ルーン is the reading edited below.
  const qint64 id = page[0].spreadName == u"ルーン" ? page[0].id : page[1].id;

  // Replacing the notes must drop their old words from the index, since 'width' came only from the
  // old notes.
  ASSERT_TRUE(journal_.store().setNotes(id, QStringLiteral("満月の夜")));
  EXPECT_EQ(words(QStringLiteral("width")), QSet<QString>());
  EXPECT_EQ(words(QStringLiteral("満月")), Names({u"ルーン"}));
  ASSERT_TRUE(journal_.store().setQuestion(id, QStringLiteral("引っ越し")));
  EXPECT_EQ(words(QStringLiteral("引っ越し")), Names({u"ルーン"}));
  // Replacing the tags takes 仕事 off rune, so only work keeps it, through its spread name and tag.
  ASSERT_TRUE(journal_.store().setTags(id, {QStringLiteral("旅行")}));
  EXPECT_EQ(words(QStringLiteral("旅行")), Names({u"ルーン"}));
  EXPECT_EQ(words(QStringLiteral("仕事")), Names({u"仕事"}));
  // Adding a follow-up must leave the words already indexed in place.
  ASSERT_TRUE(journal_.store().addFollowUp(id, QStringLiteral("後で"), At(2026, 3, 3)));
  EXPECT_EQ(words(QStringLiteral("満月")), Names({u"ルーン"}));
  // After removal, neither the reading's notes nor its card name フェフ can be found.
  ASSERT_TRUE(journal_.store().remove({id}));
  EXPECT_EQ(words(QStringLiteral("満月")), QSet<QString>());
  EXPECT_EQ(words(QStringLiteral("フェフ")), QSet<QString>());
}

// Each case checks the bounded terms and also runs a real search. '恋愛運 ' eight thousand times is
// one distinct word, so nothing is cut. The same run without spaces is one long word that gets
// shortened and no longer occurs in any reading. In the last case 塔 counts once and comes first,
// and love holds card 塔, so it still matches once the words past the limit are dropped.
TEST_F(JournalSearch, AFloodOfWordsIsSearchedForItsFirstDistinctWords) {
  // Sixteen words of the love reading; the seventeenth is not in it and is left out.
  const QString sixteen =
      QStringLiteral("恋 愛 運 に つ い て 恋愛 愛運 運に につ つい いて 恋愛運 walked private 仕事");
  const struct {
    QString words;
    QSet<QString> expected;
    bool cut;
  } cases[] = {
      {QStringLiteral("恋愛運 ").repeated(8000), Names({u"恋"}), false},
      {QStringLiteral("恋愛運").repeated(8000), {}, true},
      {sixteen, Names({u"恋"}), true},
      {QStringLiteral("塔 ").repeated(8000) + sixteen, Names({u"恋"}), true},
  };
  for (const auto& c : cases) {
    const std::string name = c.words.left(40).toStdString();
    // cut tells whether any input was dropped or shortened. The term count must stay within
    // kMaxSearchTerms however long the input is.
    const SearchWords bounded = BoundedSearch(c.words);
    EXPECT_EQ(bounded.cut, c.cut) << name;
    EXPECT_LE(bounded.terms.size(), kMaxSearchTerms) << name;
    EXPECT_EQ(words(c.words), c.expected) << name;
  }
}

// Terms are folded to lower case, so Tower and TOWER are one term. In 'words up to the length',
// the upper-case fifty a's repeat the first word. b, c and d still fit the character limit, while
// e would pass it and is dropped, which sets cut.
TEST(SearchQuery, LongWordsAreCutToTheFirstDistinctWordsWithinTheLimits) {
  QStringList twenty;
  for (int i = 1; i <= 20; ++i) twenty << QStringLiteral("w%1").arg(i);
  const QString fifty = QString(50, u'a');
  const struct {
    const char* name;
    QString words;
    QStringList terms;
    bool cut;
  } cases[] = {
      {"repeats count once",
       QStringLiteral("Tower 塔 tower 塔 TOWER"),
       {QStringLiteral("tower"), QStringLiteral("塔")},
       false},
      {"the first sixteen words", twenty.join(u' '), twenty.mid(0, kMaxSearchTerms), true},
      {"sixteen words are not cut", twenty.mid(0, kMaxSearchTerms).join(u' '), twenty.mid(0, kMaxSearchTerms), false},
      {"one long word is shortened", QString(300, u'x'), {QString(kMaxSearchChars, u'x')}, true},
      {"one long Japanese run is shortened",
       QStringLiteral("恋愛運").repeated(8000),
       {QStringLiteral("恋愛運").repeated(70).left(kMaxSearchChars)},
       true},
      {"words up to the length",
       fifty + u' ' + fifty.toUpper() + u' ' + QString(50, u'b') + u' ' + QString(50, u'c') + u' ' + QString(50, u'd') +
           u' ' + QString(50, u'e'),
       {fifty, QString(50, u'b'), QString(50, u'c'), QString(50, u'd')},
       true},
      {"nothing to search for", QStringLiteral("\"*( )\"").repeated(1000), {}, false},
  };
  for (const auto& c : cases) {
    const SearchWords bounded = BoundedSearch(c.words);
    EXPECT_EQ(bounded.terms, c.terms) << c.name;
    EXPECT_EQ(bounded.cut, c.cut) << c.name;
  }
  // A finished word before the cut is matched whole; a shortened one by its start.
  EXPECT_TRUE(BoundedSearch(twenty.join(u' ')).query.endsWith(QStringLiteral("\"w16\""))) << "a finished word";
  // A word shortened by the cut gets a trailing star and is matched as a prefix, because its full
  // form may go on.
  EXPECT_EQ(BoundedSearch(QString(300, u'x')).query, QStringLiteral("\"%1\"*").arg(QString(kMaxSearchChars, u'x')));
}

// Each term is wrapped in double quotes, so no input reaches FTS as an operator, and terms are
// joined by AND. A Japanese run such as 恋愛運 becomes one quoted phrase of its overlapping
// two-character pieces, while a lone last character gets the prefix star. A quote inside a word
// splits it. Full-width digits become ASCII and are split from the Japanese before them. Input of
// nothing but punctuation gives an empty query.
TEST(SearchQuery, EveryTermIsQuoted) {
  const struct {
    const char16_t* words;
    const char16_t* query;
  } cases[] = {
      {u"恋愛運", u"\"恋愛 愛運\""},  {u"塔", u"\"塔\"*"}, {u"NEAR AND", u"\"near\" AND \"and\"*"},
      {u"a\"b", u"\"a\" AND \"b\"*"}, {u"\"  * ( )", u""}, {u"剣の１０", u"\"剣の\" AND \"10\"*"},
  };
  for (const auto& c : cases) EXPECT_EQ(SearchQuery(QString::fromUtf16(c.words)), QString::fromUtf16(c.query));
}

}  // namespace
}  // namespace quillory
