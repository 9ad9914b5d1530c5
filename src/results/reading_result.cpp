/*
 * Turns the reading on the table into a record of bracketed fields, keeps it in a ring of history
 * entries, and renders the displayed entry as plain text. RecordReading drives the chain.
 * SerialiseReading builds the record with ResultRecord and stores it in the next history slot.
 * LoadHistoryEntry parses that slot into DisplayedResult, and ComposeResultText builds ResultText
 * from it and emits resultTextComposed. A stop request seen while building the record or the text
 * ends the chain early; in the text step ResultText is then left untouched and no signal is
 * emitted.
 */
#include "results/reading_result.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

#include "datafiles/card_kind.h"
#include "datafiles/field_numbers.h"
#include "display/shown_text.h"
#include "results/reading_rules.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Every line break in the record and in the shown text is CR LF.
const QString kCrLf = QStringLiteral("\r\n");
// Forty-five dashes open each card section of the text.
const QString kSeparator = QString(45, QLatin1Char('-'));
constexpr int kHeadFields = 5;

QString Number(int value) { return QString::number(value); }

// Each field on its own, so one huge field leaves the other sections readable.
QString Field(const QString& text) { return CutForShowing(text, kMaxShownFieldLength); }

// Four fields per card slot, in this order: card number, the position's reading mode, the slot's
// orientation and the position's placement. The same four are written for positions and for the
// three special slots.
void AppendCard(QStringList& fields, const DeckState& deck, const SpreadDef& spread, int slot) {
  fields << Number(deck.SlotCard[slot]) << Number(spread.Positions[slot].ReadingMode)
         << Number(deck.SlotOrientation[slot]) << Number(spread.Positions[slot].Placement);
}

// One card's section: the separator, the bracketed title, the name and the meaning as it is read.
QString Section(const AppContext& context, const ReadingResult& result, const QString& title, const ResultCard& card,
                bool special) {
  // A card number outside its kind's range gives empty texts, so the section still keeps its title
  // and separators.
  const CardMeaning& texts = ResultCardTexts(context, result.CardKind, card.CardNo);
  QString section = kCrLf + kSeparator + kCrLf + kCrLf;
  section += QStringLiteral("[  ") + Field(title) + QStringLiteral("  ]") + kCrLf + kCrLf;
  // Special cards get one line break after the name instead of two.
  section += Field(texts.Name) + kCrLf + (special ? QString() : kCrLf);
  // A common reading writes the common meaning with no heading, and None leaves the section at
  // title and name.
  switch (EffectiveReading(result, card)) {
    case CardReading::Upright:
      section += QStringLiteral("<  %1  >").arg(QCoreApplication::translate("ResultText", "正位置")) + kCrLf + kCrLf +
                 Field(texts.Upright) + kCrLf;
      break;
    case CardReading::Reversed:
      section += QStringLiteral("<  %1  >").arg(QCoreApplication::translate("ResultText", "逆位置")) + kCrLf + kCrLf +
                 Field(texts.Reversed) + kCrLf;
      break;
    case CardReading::Common: section += Field(texts.Common) + kCrLf; break;
    case CardReading::None: break;
  }
  return section;
}

}  // namespace

QString ResultDateText(const QDateTime& when) {
  const QLocale locale = QLocale::system();
  const QTime time = when.time();
  // Converts to a 12-hour clock: hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 01 PM.
  const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return QStringLiteral("%1,%2,%3 / %4 %5:%6 %7")
      .arg(when.date().day(), 2, 10, QLatin1Char('0'))
      .arg(locale.monthName(when.date().month(), QLocale::ShortFormat))
      .arg(when.date().year(), 4, 10, QLatin1Char('0'))
      .arg(locale.dayName(when.date().dayOfWeek(), QLocale::LongFormat))
      .arg(hour, 2, 10, QLatin1Char('0'))
      .arg(time.minute(), 2, 10, QLatin1Char('0'))
      .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// Head fields are the date text, spread name, cards in use (deck count plus one for each special
// card used), position count and meaning-card flag, then six per position. The tail holds the
// meaning card, whether the meaning mode is 4-6, the spread kind, the stored counts, the
// significator and its flag, and the key card and whether one is planned. With 3 positions that
// makes 5 + 18 = 23 head fields and 18 tail fields.
std::optional<QString> ResultRecord(const AppContext& context, const QDateTime& when) {
  const AppState& state = context.state;
  const SpreadDef& spread = context.spread;
  const DeckState& deck = context.deck;
  const int meaningUsed = state.MeaningCardInUse ? 1 : 0;
  const int significatorUsed = state.SignificatorChosen ? 1 : 0;
  // Clamped to 0-kMaxPositions before it indexes Positions, so a negative count gives no position
  // fields.
  const int positions = std::clamp<int>(spread.PositionCount, 0, kMaxPositions);
  QStringList head;
  head << ResultDateText(when) << BalanceBrackets(spread.Name)
       << Number(spread.DeckCount + meaningUsed + significatorUsed) << Number(positions) << Number(meaningUsed);
  for (int i = 1; i <= positions; ++i) {
    // Checked once per position, so a stop ends the build with no record at all.
    if (context.run.StopRequested) return std::nullopt;
    head << BalanceBrackets(spread.Positions[i].LabelText) << Number(spread.Positions[i].Excluded);
    AppendCard(head, deck, spread, i);
  }
  QStringList tail;
  AppendCard(tail, deck, spread, kMeaningCardSlot);
  const int mode = spread.MeaningDisplayMode;
  // These are the counts last stored by ComposeResultText or ComposeResultHtml; they are not
  // counted again here.
  tail << Number(mode >= 4 && mode <= 6 ? 1 : 0) << Number(spread.Kind) << Number(context.history.UprightCount)
       << Number(context.history.ReversedCount);
  AppendCard(tail, deck, spread, kSignificatorSlot);
  tail << Number(significatorUsed);
  AppendCard(tail, deck, spread, kKeyCardSlot);
  tail << Number(spread.KeyCardPlanned == 1 ? 1 : 0);
  return PackFields(head) + kCrLf + PackFields(tail);
}

bool SerialiseReading(AppContext& context, const QDateTime& when) {
  const std::optional<QString> record = ResultRecord(context, when);
  if (!record) return false;
  ReadingHistory& history = context.history;
  // Advances before writing, so HistoryIndex always names the newest entry. Past the last slot it
  // wraps to 0 and overwrites what was there.
  history.HistoryIndex = (history.HistoryIndex + 1) % kHistorySlots;
  history.Entries[static_cast<size_t>(history.HistoryIndex)] = *record;
  return true;
}

bool LoadHistoryEntry(AppContext& context, int slot) {
  if (slot < 0 || slot >= kHistorySlots) return false;
  const QString& record = context.history.Entries[static_cast<size_t>(slot)];
  // An empty string marks a slot that was never written.
  if (record.isEmpty()) return false;
  context.history.DisplayedResult = ParseResultRecord(record);
  return true;
}

void ComposeResultText(AppContext& context) {
  ReadingHistory& history = context.history;
  const ReadingResult& r = history.DisplayedResult;
  QString text = kCrLf + kCrLf + Field(context.state.Title) + kCrLf + kCrLf + Field(r.DateText) + kCrLf + kCrLf +
                 Field(r.SpreadName) + kCrLf + kCrLf;
  // The total is 25 for runes and 78 for tarot; other kinds leave this line out.
  if (IsTarot(r.CardKind) || IsRune(r.CardKind)) {
    text += QCoreApplication::translate("ResultText", "使用カード枚数  %1 / %2")
                .arg(r.CardsInUse)
                .arg(IsRune(r.CardKind) ? 25 : 78) +
            kCrLf;
  }
  text += QCoreApplication::translate("ResultText", "スプレッドカード枚数  %1").arg(r.PositionCount) + kCrLf + kCrLf;
  // Excluded positions are left out of these counts, and the results replace the stored counts
  // that the next record carries.
  const ReadingCounts counts = CountReadings(r, ExcludedPositions::LeftOut);
  const int upright = counts.upright;
  const int reversed = counts.reversed;
  history.UprightCount = static_cast<qint16>(upright);
  history.ReversedCount = static_cast<qint16>(reversed);
  // The upright and reversed totals appear only when the reading does not use common meanings.
  if (r.CommonMeaning == 0) {
    text += QCoreApplication::translate("ResultText", "正位置カード　%1枚").arg(upright) + kCrLf;
    text += QCoreApplication::translate("ResultText", "逆位置カード　%1枚").arg(reversed) + kCrLf;
  }
  for (const ResultPosition& p : r.Positions) {
    if (context.run.StopRequested) return;
    // Every section is cut on its own, but together they could still reach gigabytes.
    if (text.size() > kMaxShownTextLength) break;
    // The limit is tested before a section is appended, so the text can pass it by one section.
    if (p.Excluded == 0) text += Section(context, r, p.Label, p.Card, false);
  }
  // Special cards follow the positions in a fixed order: meaning card, significator, key card.
  // Each appears only when its flag is exactly 1.
  if (r.MeaningCardUsed == 1)
    text += Section(context, r, QCoreApplication::translate("ResultText", "意味札"), r.MeaningCard, true);
  if (r.SignificatorUsed == 1)
    text += Section(context, r, QCoreApplication::translate("ResultText", "象徴札"), r.Significator, true);
  if (r.KeyCardUsed == 1)
    text += Section(context, r, QCoreApplication::translate("ResultText", "鍵札"), r.KeyCard, true);
  text += kCrLf + kCrLf + kSeparator + kCrLf;
  history.ResultText = text;
  emit context.events.resultTextComposed();
}

// Each step needs the one before it: a stopped record or an empty slot leaves the displayed result
// and text as they were. readingRecorded is still emitted when ComposeResultText stops early.
void RecordReading(AppContext& context) {
  if (!SerialiseReading(context, QDateTime::currentDateTime())) return;
  if (!LoadHistoryEntry(context, context.history.HistoryIndex)) return;
  ComposeResultText(context);
  emit context.events.readingRecorded();
}

}  // namespace quillory
