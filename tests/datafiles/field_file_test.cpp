/*
 * Pins down the bracketed field format. ParseFields splits text into the contents of bracket pairs
 * by the rules the cases show and drops fields past kFieldFileCapacity. IsKnownVersion accepts
 * only exact version strings. BalanceBrackets turns unpaired brackets full-width, which lets the
 * two writers, PackFields and LinePerFieldText, produce text that parses back into the same
 * fields.
 */
#include <gtest/gtest.h>

#include "datafiles/field_file.h"

namespace quillory {
namespace {

TEST(ParseFields, Cases) {
  struct Case {
    QString text;
    QStringList fields;
  };
  // Text outside brackets is skipped and nested pairs stay inside their field. A bracket directly
  // before CR LF drops the CR with it and still counts as a level, which is why the sixth and
  // seventh cases keep only LF and leave an inner ] as text. A stray ] yields an empty field, and
  // an unclosed last field is dropped.
  const Case cases[] = {
      {QStringLiteral("[1.3][a][b]"), {"1.3", "a", "b"}},
      {QStringLiteral("[1.3]\r\n[a]\r\n[b]\r\n"), {"1.3", "a", "b"}},
      {QStringLiteral("-------- 1枚目 --------\r\n[a]junk[b]"), {"a", "b"}},
      {QStringLiteral("[x[y]z]"), {"x[y]z"}},
      {QStringLiteral("[a[[b]][c]]"), {"a[[b]][c]"}},
      {QStringLiteral("[\r\nabc]"), {"\nabc"}},
      {QStringLiteral("[a[\r\nb]c]"), {"a\nb]c"}},
      {QStringLiteral("[a\r\nb]"), {"a\r\nb"}},
      {QStringLiteral("[a]]"), {"a", ""}},
      {QStringLiteral("]]"), {"", ""}},
      {QStringLiteral("[a][b"), {"a"}},
      {QStringLiteral("[][]"), {"", ""}},
      {QStringLiteral("[1.3][[日時][名前]]"), {"1.3", "[日時][名前]"}},
      {QString(), {}},
      {QStringLiteral("no brackets"), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFields(c.text), c.fields) << c.text.toStdString();
}

TEST(ParseFields, FieldsPastTheCapacityAreDropped) {
  QString text;
  // 3000 fields numbered from 0 go past the capacity, so exactly kFieldFileCapacity survive and
  // the last holds kFieldFileCapacity - 1.
  for (int i = 0; i < 3000; ++i) text += QStringLiteral("[%1]").arg(i);
  const FieldFile fields = ParseFields(text);
  ASSERT_EQ(fields.size(), kFieldFileCapacity);
  EXPECT_EQ(fields.last(), QString::number(kFieldFileCapacity - 1));
}

TEST(IsKnownVersion, AcceptsOnlyTheThreeVersions) {
  for (const char* v : {"1.1", "1.2", "1.3"}) EXPECT_TRUE(IsKnownVersion(QString::fromLatin1(v))) << v;
  for (const char* v : {"1.0", "1.4", "", "1.30", " 1.3", "1,3"})
    EXPECT_FALSE(IsKnownVersion(QString::fromLatin1(v))) << v;
}

// Paired brackets stay as they are; an unpaired one becomes full-width. In "[[a]" the first [ has
// no partner, and in "][" neither bracket does.
TEST(BalanceBrackets, UnpairedBracketsTurnFullWidth) {
  struct Case {
    QString text;
    QString written;
  };
  const Case cases[] = {
      {QStringLiteral("plain"), QStringLiteral("plain")},
      {QStringLiteral("[a]"), QStringLiteral("[a]")},
      {QStringLiteral("[a][b[c]]"), QStringLiteral("[a][b[c]]")},
      {QStringLiteral("a]b"), QStringLiteral("a］b")},
      {QStringLiteral("[a"), QStringLiteral("［a")},
      {QStringLiteral("]["), QStringLiteral("］［")},
      {QStringLiteral("[[a]"), QStringLiteral("［[a]")},
      {QStringLiteral("x[y]z]"), QStringLiteral("x[y]z］")},
  };
  for (const Case& c : cases) EXPECT_EQ(BalanceBrackets(c.text), c.written) << c.text.toStdString();
}

TEST(Writers, EveryFieldReadsBackInItsPlace) {
  const QStringList fields = {QStringLiteral("1.3"),
                              QStringLiteral("ケルト十字"),
                              QStringLiteral("two\r\nlines"),
                              QStringLiteral("[nested][record]"),
                              QStringLiteral("broken ] bracket"),
                              QStringLiteral("open [ bracket"),
                              QString(),
                              QStringLiteral("last")};
  // The fields with a lone ] or [ come back with full-width brackets, while the nested record, the
  // CR LF and the empty field come back unchanged.
  QStringList expected = fields;
  expected[4] = QStringLiteral("broken ］ bracket");
  expected[5] = QStringLiteral("open ［ bracket");
  EXPECT_EQ(ParseFields(PackFields(fields)), expected);
  EXPECT_EQ(ParseFields(LinePerFieldText(fields[0], fields.mid(1))), expected);
}

TEST(Writers, Layouts) {
  EXPECT_EQ(PackFields({QStringLiteral("1.3"), QStringLiteral("a"), QString()}), QStringLiteral("[1.3][a][]"));
  EXPECT_EQ(LinePerFieldText(QStringLiteral("1.3"), {QStringLiteral("愚者"), QStringLiteral("魔術師")}),
            QStringLiteral("[1.3]\r\n"
                           "-------- 1枚目 --------\r\n[愚者]\r\n"
                           "-------- 2枚目 --------\r\n[魔術師]\r\n"));
}

}  // namespace
}  // namespace quillory
