/*
 * Maps action codes to the display names the editors show, and back. Codes 0-39 come from a fixed
 * table and 40-59 are built from their number, so ActionName gives a name for every code below
 * kActionCodeCount. ActionCodeFromName tries every code in turn, first against the whole name and
 * then against the name with its four-character number prefix removed.
 */
#include "datafiles/action_names.h"

#include <array>

namespace quillory {
namespace {

// Codes 40-59 follow one pattern each and are built from it.
constexpr std::array<const char16_t*, Code(ActionCode::FirstBackground)> kFixedNames = {
    u" 0. 画面クリア",
    u" 1. メッセージ表示",
    u" 2. スプレッドの説明を表示",
    u" 3. ---------------------------------------------",
    u" 4. スプレッド表示（カード、ラベル、名称）",
    u" 5. スプレッド表示（カード、ラベル、ライン）",
    u" 6. スプレッド表示（カード、名称）",
    u" 7. スプレッド表示（カード、ラベル）",
    u" 8. スプレッド表示（カード）",
    u" 9. スプレッド表示（ライン）",
    u"10. シャッフル（自動）",
    u"11. シャッフル（手動）",
    u"12. シャッフル（内部）",
    u"13. カード操作 (カードの順番を反転する）",
    u"14. カード操作 (カット位置の前後を交換）",
    u"15. カード操作（カット位置の前後の順番を反転）",
    u"16. カード操作 予備",
    u"17. カード操作 予備",
    u"18. カード操作 (象徴札を選択)",
    u"19. カード操作（天地を選択）",
    u"20. カード操作（二つにカットして天地を選択）",
    u"21. カード操作（三つにカットして天地を選択）",
    u"22. カードの順番を初期化する",
    u"23. カードを引く（任意の位置を基にして等間隔）",
    u"24. カードを引く（すべて任意の位置）",
    u"25. カードを引く（乱数で選択）",
    u"26. カードを開く時にカードの移動を許可する",
    u"27. カードを開く（自動で全部）",
    u"28. カードを開く（手動で一枚づつ）",
    u"29. --------------------------------------------",
    u"30. 結果一覧表示",
    u"31. カード意味表示",
    u"32. 意味札を表示",
    u"33. 鍵札を表示",
    u"34. 最初に戻る",
    u"35. 最初から２番目に戻る",
    u"36. 最初から３番目に戻る",
    u"37. 一時停止",
    u"38. スプレッド終了",
    u"39. 背景画像をクリア",
};

// Shifts each ASCII digit into the full-width range that starts at U+FF10: 3 becomes ３ and 10
// becomes １０.
QString FullWidthNumber(int n) {
  QString digits = QString::number(n);
  for (QChar& c : digits) c = QChar(c.unicode() - u'0' + 0xFF10);
  return digits;
}

// Zero-padded to two places for the file names: 7 gives "07" and 10 gives "10".
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Every name starts with a number padded to two characters, a full stop and a blank, so dropping
// four characters leaves the short name: "10. シャッフル（自動）" gives "シャッフル（自動）".
QStringView ShortName(QStringView name) { return name.mid(4).trimmed(); }

}  // namespace

QString ActionName(int code) {
  if (code >= 0 && code < static_cast<int>(kFixedNames.size())) return QString::fromUtf16(kFixedNames[code]);
  if (IsAction(code, ActionCode::FirstBackground, ActionCode::LastBackground)) {
    // Code 40 is picture 1 and 49 is picture 10; for example 45 gives n = 6, so the name uses ６
    // and BACK06.BMP.
    const int n = code - Code(ActionCode::FirstBackground) + 1;
    return QString::number(code) + QStringLiteral(". 背景画像") + FullWidthNumber(n) + QStringLiteral("を表示（BACK") +
           TwoDigits(n) + QStringLiteral(".BMP）");
  }
  if (IsAction(code, ActionCode::FirstSound, ActionCode::LastSound)) {
    const int n = code - Code(ActionCode::FirstSound) + 1;
    return QString::number(code) + QStringLiteral(". 効果音") + FullWidthNumber(n) + QStringLiteral("を再生（SD") +
           TwoDigits(n) + QStringLiteral(".WAV）");
  }
  return {};
}

std::optional<int> ActionCodeFromName(QStringView name) {
  const QStringView trimmed = name.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  for (int code = 0; code < kActionCodeCount; ++code) {
    const QString full = ActionName(code);
    // Full names are tried for every code before any short name, so a full name never resolves
    // through another code's short form.
    if (name == full || trimmed == QStringView(full).trimmed()) return code;
  }
  for (int code = 0; code < kActionCodeCount; ++code) {
    if (trimmed == ShortName(ActionName(code))) return code;
  }
  return std::nullopt;
}

}  // namespace quillory
