/*
 * Builds a plain-text skeleton description of a spread for the user to fill in. It holds a header
 * with the slot name and card counts, one block per position that is read, and the spread's
 * program written out as action names, all separated by CR LF. The context overload looks up the
 * current spread's name and passes the run's stop flag as the stopping test. The second overload
 * does the work and returns nothing when stopped or when a step's code cannot be used.
 */
#include "editors/spread_template.h"

#include "datafiles/action_names.h"
#include "datafiles/card_kind.h"
#include "datafiles/field_numbers.h"
#include "session/app_context.h"

namespace quillory {

std::optional<QString> ComposeSpreadTemplate(const AppContext& context) {
  const AppState& state = context.state;
  QString name;
  // Slots outside 1..kSpreadSlots, 0 included, leave the name between the brackets empty.
  if (state.CurrentSpread >= 1 && state.CurrentSpread <= kSpreadSlots) {
    name = context.settings.SpreadNames[state.CurrentSpread];
  }
  return ComposeSpreadTemplate(context.spread, name, [&context] { return context.run.StopRequested; });
}

std::optional<QString> ComposeSpreadTemplate(const SpreadDef& spread, const QString& name,
                                             const std::function<bool()>& stopped) {
  const QString crlf = QStringLiteral("\r\n");
  const QString hyphens(45, QLatin1Char('-'));

  QString text = QStringLiteral(" ") + crlf + crlf;
  text += QStringLiteral("[ ") + name + QStringLiteral(" ]") + crlf;
  // The cards-in-use line appears only for tarot (out of 78) or rune (out of 25) spreads.
  if (IsTarot(spread.Kind)) {
    text += QStringLiteral("使用カード枚数  ") + QString::number(spread.DeckCount) + QStringLiteral(" / 78") + crlf;
  } else if (IsRune(spread.Kind)) {
    text += QStringLiteral("使用カード枚数  ") + QString::number(spread.DeckCount) + QStringLiteral(" / 25") + crlf;
  }
  text += QStringLiteral("スプレッドカード枚数  ") + QString::number(spread.PositionCount) + crlf;

  // PositionCount is clamped to 0..kMaxPositions, and Positions is read from index 1.
  const int positions = std::clamp<int>(spread.PositionCount, 0, kMaxPositions);
  for (int i = 1; i <= positions; ++i) {
    const SpreadPosition& position = spread.Positions[i];
    // Excluded positions are skipped before the stop test, so they never trigger a stop.
    if (position.Excluded == 1) continue;
    if (stopped && stopped()) return std::nullopt;
    text += crlf + crlf;
    text += hyphens + crlf + crlf;
    text += QStringLiteral("[  ") + position.LabelText + QStringLiteral("  ]") + crlf + crlf;
    if (position.Placement == 0) text += QStringLiteral("縦置") + crlf;
    if (position.Placement == 1) text += QStringLiteral("横置") + crlf;
    switch (position.ReadingMode) {
      case 0: text += QStringLiteral("正逆を区別してリーディング") + crlf; break;
      case 1: text += QStringLiteral("正位置としてリーディング") + crlf; break;
      case 2: text += QStringLiteral("逆位置としてリーディング") + crlf; break;
      default: break;
    }
    text += QStringLiteral("意味") + crlf;
  }

  text += crlf + crlf + hyphens + crlf;
  text += crlf + QStringLiteral("****************** 動作説明 ******************") + crlf;
  text += crlf + QStringLiteral("最初") + crlf;
  for (int k = 0; k < spread.StepCount; ++k) {
    int code = 0;
    // Program holds two characters per step, so step k reads characters 2k and 2k+1. A field that
    // does not parse ends the whole template with nothing.
    if (!StoreNumberField(QStringView(spread.Program).mid(2 * k, 2), code)) return std::nullopt;
    const QString action = ActionName(code);
    // The first four characters of each action name are dropped; a name shorter than four
    // characters also ends the template with nothing.
    if (action.size() < 4) return std::nullopt;
    text += crlf + action.mid(4) + crlf;
  }
  text += crlf + QString(46, QLatin1Char('*')) + crlf + crlf;
  return text;
}

}  // namespace quillory
