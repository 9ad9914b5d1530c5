#pragma once

#include <QList>
#include <QStringView>

#include "datafiles/card_meaning_files.h"
#include "source_text.h"

namespace quillory::qdata {

// The card text source (assets/cards/tarot.txt, rune.txt):
//   # comments, only before the first card
//   @@ 1
//   名称: 魔術師
//   正位置:
//   (lines)
//   逆位置:
//   (lines)
//   共通:
//   (lines)
// Every card from 1 to cardCount, once and in order, each with all four sections. A section's text
// may also start on its header line; blank lines at its start and end are dropped and its lines are
// joined with CR LF. The name is one line. A full-width colon "：" serves as well as ":".
struct CardSourceResult {
  QList<CardMeaning> cards;  // index 0 is card 1
  SourceErrors errors;
};

CardSourceResult ParseCardSource(QStringView source, int cardCount);

}  // namespace quillory::qdata
