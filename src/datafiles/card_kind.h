#pragma once

#include <QtGlobal>

namespace quillory {

// What a spread is read with. Spread files and reading records store it as a number, 0 or 1; a
// record may hold anything, which reads as neither.
enum class CardKind : qint16 { Tarot = 0, Rune = 1 };

constexpr qint16 Stored(CardKind kind) { return static_cast<qint16>(kind); }
constexpr bool IsRune(int stored) { return stored == Stored(CardKind::Rune); }
constexpr bool IsTarot(int stored) { return stored == Stored(CardKind::Tarot); }

}  // namespace quillory
