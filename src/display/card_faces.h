#pragma once

#include <QChar>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace quillory {

class AppContext;
struct OpenDeck;

// Where a sharp picture of a card comes from: a deck and the card (0 for its back).
struct FaceSource {
  std::shared_ptr<const OpenDeck> deck;
  int card = 0;
};

// Device pixels per table pixel on the screens the program draws on (1 offscreen and on plain
// screens, 1.5 or 2 on scaled ones).
qreal ScreenPixelRatio();

// The size a picture takes where it is drawn, in table pixels (its pixels over its ratio).
QSize ShownSize(const QPixmap& picture);

// The face of tarot card 1-78 in orientation letter P, N, L or R, fitted into `shownSize` (upright
// size for P and N, sideways for L and R) at `ratio` device pixels per pixel: from the chosen
// open-format deck when it has the card, else from the shipped deck of the classic set when the
// classic picture is still the shipped one and must be drawn larger than it is. Nothing when the
// classic picture serves as it is.
std::optional<QPixmap> SharpTarotFace(AppContext& context, int card, QChar letter, QSize shownSize, qreal ratio);

// The deck SharpTarotFace would draw from, chosen on the program's thread, so the decoding can run on
// another one (DecodeFace).
std::optional<FaceSource> SharpFaceSource(AppContext& context, int card, QChar letter, QSize shownSize, qreal ratio);
// The picture of a source turned for the letter and centred in shownSize at ratio; a null image
// when it does not decode. Safe on any thread.
QImage DecodeFace(const FaceSource& source, QChar letter, QSize shownSize, qreal ratio);

// The chosen deck's back in an orientation, fitted the same way; nothing without a chosen deck or
// when it has no back.
std::optional<QPixmap> ChosenDeckBack(AppContext& context, QChar letter, QSize shownSize, qreal ratio);

// The tarot back drawn large: the chosen deck's, else the shipped deck's while the classic set's back
// is still the shipped one; fitted into shownSize at ratio. Nothing when neither serves.
std::optional<QPixmap> SharpTarotBack(AppContext& context, QSize shownSize, qreal ratio);

// The card's name and what its picture shows, from the chosen deck's names (the interface language
// first, then English) or the shipped deck's; empty when neither has them.
QString DeckCardAltText(AppContext& context, int card);

}  // namespace quillory
