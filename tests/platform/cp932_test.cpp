#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/cp932.h"

namespace quillory {
namespace {

QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  for (int v : values) bytes.append(static_cast<char>(v));
  return bytes;
}

// Every lead/trail pair that decodes to one character and which Windows writes back the same way.
QByteArray CanonicalDoubleByteCodes(int* duplicates) {
  QByteArray all;
  *duplicates = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const QByteArray code = Bytes({lead, trail});
      const QString decoded = DecodeCp932(code);
      if (decoded.size() != 1 || decoded[0] == QChar(0xFFFD)) continue;
      if (EncodeCp932(decoded) == code) {
        all += code;
      } else {
        ++*duplicates;
      }
    }
  }
  return all;
}

TEST(Cp932, FileOfEveryDoubleByteCodeAndSpecialByteReadsAndWritesBackByteForByte) {
  int duplicates = 0;
  QByteArray file = CanonicalDoubleByteCodes(&duplicates);
  ASSERT_GT(file.size() / 2, 9000);
  // The NEC and IBM rows that share characters with other rows.
  EXPECT_EQ(duplicates, 398);
  for (int b = 0x00; b <= 0x7F; ++b) file.append(static_cast<char>(b));
  for (int b = 0xA1; b <= 0xDF; ++b) file.append(static_cast<char>(b));
  file += Bytes({0x80, 0xA0, 0xFD, 0xFE, 0xFF, '[', 0x80, ']'});

  const QString text = DecodeCp932(file);
  EXPECT_FALSE(text.contains(QChar(0xFFFD)));
  EXPECT_EQ(EncodeCp932(text), file);
}

TEST(Cp932, DuplicateCodesReadAsTheCharacterOfTheirPartner) {
  struct Case {
    QByteArray duplicate;
    QByteArray canonical;
  };
  const Case cases[] = {
      {Bytes({0x87, 0x90}), Bytes({0x81, 0xE0})},  // ≒ in the NEC row and in row 2
      {Bytes({0x87, 0x9C}), Bytes({0x81, 0xBE})},  // ∪
      {Bytes({0xED, 0x40}), Bytes({0xFA, 0x5C})},  // NEC-selected IBM kanji and the IBM one
      {Bytes({0xEE, 0xF9}), Bytes({0x81, 0xCA})},  // ￢
  };
  for (const Case& c : cases) {
    const QString decoded = DecodeCp932(c.duplicate);
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(decoded, DecodeCp932(c.canonical));
    EXPECT_EQ(EncodeCp932(decoded), c.canonical);
  }
}

TEST(Cp932, WindowsMappingsBothWays) {
  struct Case {
    QByteArray bytes;
    char16_t unicode;
  };
  const Case cases[] = {
      {Bytes({0x81, 0x60}), u'\uFF5E'},  // wave dash as Windows reads it
      {Bytes({0x81, 0x5F}), u'\uFF3C'},  // full-width reverse solidus
      {Bytes({0x81, 0x7C}), u'\uFF0D'},  // full-width hyphen-minus
      {Bytes({0x81, 0x91}), u'\uFFE0'},  // full-width cent sign
      {Bytes({0x5C}), u'\\'},           {Bytes({0x7E}), u'~'},
      {Bytes({0x1A}), u'\u001A'},       {Bytes({0x1C}), u'\u001C'},
      {Bytes({0x7F}), u'\u007F'},       {Bytes({0xB1}), u'\uFF71'},  // half-width katakana
      {Bytes({0x80}), u'\u0080'},       {Bytes({0xA0}), u'\uF8F0'},
      {Bytes({0xFD}), u'\uF8F1'},       {Bytes({0xFE}), u'\uF8F2'},
      {Bytes({0xFF}), u'\uF8F3'},       {Bytes({0xF0, 0x40}), u'\uE000'},  // first user-defined character
      {Bytes({0x82, 0xA0}), u'\u3042'},                                    // あ
      {Bytes({0x8C, 0x8E}), u'\u6708'},                                    // 月
  };
  for (const Case& c : cases) {
    const QString decoded = DecodeCp932(c.bytes);
    ASSERT_EQ(decoded.size(), 1) << c.bytes.toHex().constData();
    EXPECT_EQ(decoded[0].unicode(), c.unicode) << c.bytes.toHex().constData();
    EXPECT_EQ(EncodeCp932(QString(QChar(c.unicode))), c.bytes) << c.bytes.toHex().constData();
  }
}

TEST(Cp932, BrokenSequencesBecomeReplacementCharactersAndTheReadGoesOn) {
  struct Case {
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {Bytes({'a', 0x81}), QStringLiteral("a\uFFFD")},              // lead byte at the end
      {Bytes({0x85, '@', 'b'}), QStringLiteral("\uFFFD@b")},        // unassigned row
      {Bytes({0xEB, ']', '['}), QStringLiteral("\uFFFD][")},        // a bracket is never swallowed
      {Bytes({0x81, 0x7F, 'z'}), QStringLiteral("\uFFFD\u007Fz")},  // invalid trail byte
      {Bytes({'[', 0x81, 0x5D, ']'}), QStringLiteral("[\u2010]")},  // "]" as a trail byte stays inside its character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeCp932(c.bytes), c.text) << c.bytes.toHex().constData();
  }
}

TEST(Cp932, CharactersTheCodePageLacksAreWrittenAsQuestionMarks) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {QStringLiteral("a\u00E9b"), QByteArray("a?b")},
      {QString::fromUtf16(u"x\U0001F600y"), QByteArray("x?y")},
      {QString(QChar(0xD800)) + QLatin1Char('q'), QByteArray("?q")},
      {QStringLiteral("\uFFFD"), QByteArray("?")},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeCp932(c.text), c.bytes);
}

TEST(Cp932, EmptyInput) {
  EXPECT_TRUE(DecodeCp932(QByteArray()).isEmpty());
  EXPECT_TRUE(EncodeCp932(QString()).isEmpty());
}

}  // namespace
}  // namespace quillory
