#pragma once

#include <QPixmap>
#include <QString>

#include <array>
#include <optional>

#include "datafiles/picture_paths.h"

namespace quillory {

class AppContext;
class AppDirectory;
class PictureFiles;
class TableScene;
struct AppState;

// ImageSetIndex and ImageSetFolders for image set 0-4 (the settings window applies a set this way,
// without checking it).
void SetImageSetFolders(AppState& state, int deckSet);

// Tries stem + ".GIF", ".JPG" and ".BMP" (stem relative to the program folder, in any letter case);
// each that loads replaces the one before, so BMP wins over JPG and JPG over GIF. Returns picture
// unchanged when none loads; loaded, when given, tells whether one did.
QPixmap LoadPictureInOrder(PictureFiles& pictures, const AppDirectory& appDir, const QString& stem,
                           const QPixmap& picture, bool* loaded = nullptr);

// The back of a kind (0 tarot, 1 rune) for a placement (0 upright, 1 sideways), from the cache of
// backs; nothing for a placement other than 0 or 1.
std::optional<QPixmap> BackForPlacement(const TableScene& table, int kind, int placement);
// The upright back of a kind: cache entry 0 (tarot) or 4 (rune).
QPixmap UprightBack(const TableScene& table, int kind);

// The face of the card in a slot (1-81) into the slot's card box, and into the special
// boxes whose box-copy flag is set. A picture that does not load leaves the box as it is.
void LoadSlotImage(AppContext& context, TableScene& table, int slot);

// The face of card number card of a kind in orientation letter (P, N, L or R), from the current
// image set for tarot; nothing when no file loads.
std::optional<QPixmap> LoadCardFace(AppContext& context, int kind, QChar letter, int card);

// The same, fitted into shownSize at ratio device pixels per pixel, for views that draw a card
// larger or smaller than the table does: drawn from a deck at that size where one serves, else the
// classic picture at its own size (the caller scales it).
std::optional<QPixmap> LoadCardFaceToFit(AppContext& context, int kind, QChar letter, int card, QSize shownSize,
                                         qreal ratio);

// Start-up: the rune backs, the tarot backs of the stored image set with the completeness
// message, the pile boxes, the special boxes and the half card size.
void LoadBackImages(AppContext& context, TableScene& table);

// Loads the four tarot backs of the current folders into the cache; the number of orientations
// whose back loaded in none of the three formats.
int CheckImageSet(AppContext& context, TableScene& table);

// The meaning card and the significator drawn again from the set or deck just chosen.
void ShowSetInSpecialBoxes(AppContext& context, TableScene& table);

// "デッキ１" … "デッキ５": switches to image set 0-4 unless it is incomplete.
void SelectImageSet(AppContext& context, TableScene& table, int deckSet);

}  // namespace quillory
