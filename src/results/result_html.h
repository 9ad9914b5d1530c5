#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace quillory {

class AppContext;
class TableScene;

// Where the cards lie on the table, in table pixels, for the image map over the table picture.
struct ResultPictureMap {
  std::vector<QRect> positions;   // position k at k - 1
  QStringList labels;             // the position labels as the table shows them
  std::array<QRect, 3> specials;  // meaning card, significator, key card
};

// The card boxes and labels of positions 1..positionCount and the three special boxes as they lie.
ResultPictureMap MapOfTable(const TableScene& table, int positionCount);

// The page of the displayed reading; with a map, the table picture and its image map go in too.
// Nothing when a stop arrives while it is composed.
std::optional<QString> ComposeResultHtml(AppContext& context, const ResultPictureMap* map);

// Writes "結果.HTM" into the program folder from the displayed reading; the picture and its map
// only when the table picture was just saved, which this clears. False when nothing was written.
bool WriteResultHtml(AppContext& context, const TableScene& table);

}  // namespace quillory
