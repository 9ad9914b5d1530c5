#pragma once

#include <QImage>
#include <QSize>

namespace quillory::pixomat {

inline constexpr int kBackgroundCount = 10;
inline constexpr QSize kBackgroundSize(1280, 800);
inline constexpr QSize kSplashSize(600, 444);
inline constexpr int kBarHeight = 27;

// Table background 1-10 (BACK01-BACK10): cloths, woods, skies and washes.
QImage DrawBackground(int number);

// The tile behind the spread strip (upper) or the menu bar; it repeats without seams.
QImage DrawBarTile(bool upper);

// WAKU: the meaning panel's frame, a light field for the meaning text inside an ornamented border.
QImage DrawMeaningFrame();

// MENU_BK: the spread list window's background.
QImage DrawMenuBackground();

// The splash picture: the program's name and a subtitle on a night sky.
QImage DrawSplash();

}  // namespace quillory::pixomat
