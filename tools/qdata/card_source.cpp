/*
 * Parses the card meaning source into one CardMeaning for each card, plus a list of errors with
 * line numbers. CardParser reads the text line by line. An "@@ n" line opens a card, a section
 * header (名称, 正位置, 逆位置 or 共通, followed by an ASCII or full-width colon) opens a section, and any
 * other line is collected into the open section. Closing a section trims its blank edge lines,
 * checks the text and stores it in the current card. Closing a card checks that all four sections
 * were given and appends it. Errors never stop the parse, so one run reports them all.
 */
#include "card_source.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace quillory::qdata {
namespace {

struct Section {
  const char16_t* header;
  CardTextKind kind;
};
// The index of each entry here is also its slot in given_.
constexpr std::array<Section, 4> kSections = {{
    {u"名称", CardTextKind::Name},
    {u"正位置", CardTextKind::Upright},
    {u"逆位置", CardTextKind::Reversed},
    {u"共通", CardTextKind::Common},
}};

struct NumberedLine {
  int line;
  QString text;
};

class CardParser {
 public:
  explicit CardParser(int cardCount) : cardCount_(cardCount) {}

  CardSourceResult run(QStringView source) {
    static const QRegularExpression cardHeader(QStringLiteral("^@@\\s*(.*)$"));
    static const QRegularExpression sectionHeader(QStringLiteral("^(名称|正位置|逆位置|共通)\\s*[:：]\\s*(.*)$"));
    const QStringList lines = SourceLines(source);
    for (int index = 0; index < lines.size(); ++index) {
      line_ = index + 1;
      const QString& text = lines[index];
      if (const QRegularExpressionMatch m = cardHeader.match(text); m.hasMatch()) {
        closeCard();
        openCard(m.captured(1));
        continue;
      }
      // card_ stays 0 until the first card header.
      if (card_ == 0) {
        if (!text.isEmpty() && !text.startsWith(u'#')) {
          error(QCoreApplication::translate(
              "QdataSource", "only # comments and blank lines may come before the first card (\"@@ 1\")"));
        }
        continue;
      }
      if (const QRegularExpressionMatch m = sectionHeader.match(text); m.hasMatch()) {
        openSection(m.captured(1), m.captured(2));
        continue;
      }
      // section_ is -1 from a card header until the first section header after it.
      if (section_ < 0) {
        if (!text.isEmpty())
          error(QCoreApplication::translate("QdataSource", "text outside a section (名称:, 正位置:, 逆位置:, 共通:)"));
        continue;
      }
      sectionLines_.append({line_, text});
    }
    line_ = lines.size() + 1;
    closeCard();
    if (card_ < cardCount_) {
      result_.errors.append(
          {0, QCoreApplication::translate("QdataSource", "%1 of %2 cards: card %3 and after are missing")
                  .arg(result_.cards.size())
                  .arg(cardCount_)
                  .arg(card_ + 1)});
    }
    return std::move(result_);
  }

 private:
  void error(const QString& message, int line = -1) { result_.errors.append({line < 0 ? line_ : line, message}); }

  // Cards must come as 1, 2, 3 and so on. A wrong or unreadable number is reported, but the card
  // is still taken as the next expected one, so the checks that follow keep their place. A card
  // beyond cardCount_ is reported here and later dropped by closeCard.
  void openCard(const QString& numberText) {
    const std::optional<qint64> n = ParseInteger(numberText.trimmed());
    const int expected = card_ + 1;
    if (!n) {
      error(QCoreApplication::translate("QdataSource", "bad card number \"%1\"").arg(numberText));
    } else if (*n != expected) {
      error(QCoreApplication::translate("QdataSource",
                                        "card %1 out of order: cards come once each, 1 to %2, and card %3 comes next")
                .arg(*n)
                .arg(cardCount_)
                .arg(expected));
    }
    if (expected > cardCount_)
      error(QCoreApplication::translate("QdataSource", "there are only %1 cards").arg(cardCount_));
    card_ = expected;
    cardLine_ = line_;
    current_ = CardMeaning{};
    given_.fill(0);
    section_ = -1;
  }

  // A repeated section is reported, and its text replaces the earlier one. Text after the colon
  // becomes the section's first line.
  void openSection(const QString& header, const QString& inlineText) {
    closeSection();
    for (int i = 0; i < static_cast<int>(kSections.size()); ++i) {
      if (header != QString::fromUtf16(kSections[i].header)) continue;
      if (given_[i] != 0) {
        error(QCoreApplication::translate("QdataSource", "%1: given twice in card %2 (first on line %3)")
                  .arg(header)
                  .arg(card_)
                  .arg(given_[i]));
      }
      given_[i] = line_;
      section_ = i;
      sectionLine_ = line_;
    }
    sectionLines_.clear();
    if (!inlineText.isEmpty()) sectionLines_.append({line_, inlineText});
  }

  // Blank lines at both ends are dropped and the rest joined with CRLF. Encoding problems are
  // reported at each line's own number; bracket problems and a name longer than one line are
  // reported at the section header's line.
  void closeSection() {
    if (section_ < 0) return;
    QList<NumberedLine>& lines = sectionLines_;
    while (!lines.isEmpty() && lines.first().text.isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.last().text.isEmpty()) lines.removeLast();
    QStringList texts;
    for (const NumberedLine& line : lines) {
      if (const QString problem = Cp932Problem(line.text); !problem.isEmpty()) error(problem, line.line);
      texts.append(line.text);
    }
    const QString text = texts.join(QStringLiteral("\r\n"));
    if (const QString problem = BracketProblem(text); !problem.isEmpty()) error(problem, sectionLine_);
    if (kSections[section_].kind == CardTextKind::Name && lines.size() > 1) {
      error(QCoreApplication::translate("QdataSource", "a card name is one line"), sectionLine_);
    }
    TextOfKind(current_, kSections[section_].kind) = text;
    section_ = -1;
    sectionLines_.clear();
  }

  void closeCard() {
    closeSection();
    // A card numbered past cardCount_ is not appended, so result_.cards never holds more than
    // cardCount_ cards.
    if (card_ == 0 || card_ > cardCount_) return;
    for (int i = 0; i < static_cast<int>(kSections.size()); ++i) {
      if (given_[i] == 0) {
        error(QCoreApplication::translate("QdataSource", "card %1 has no %2: section")
                  .arg(card_)
                  .arg(QString::fromUtf16(kSections[i].header)),
              cardLine_);
      }
    }
    result_.cards.append(current_);
  }

  const int cardCount_;
  CardSourceResult result_;
  int line_ = 0;
  int card_ = 0;
  int cardLine_ = 0;
  CardMeaning current_;
  // For each section, the line where it was last given; 0 means not yet given in this card.
  std::array<int, 4> given_{};
  int section_ = -1;
  int sectionLine_ = 0;
  QList<NumberedLine> sectionLines_;
};

}  // namespace

CardSourceResult ParseCardSource(QStringView source, int cardCount) { return CardParser(cardCount).run(source); }

}  // namespace quillory::qdata
