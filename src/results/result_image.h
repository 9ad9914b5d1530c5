#pragma once

#include <QImage>

namespace quillory {

class AppContext;
class TableScene;

// The table's client area as it shows, drawn from the table itself, so a covered window makes the
// same picture; without the strips at the top and bottom when asked.
QImage TablePicture(TableScene& table, bool withoutStrips);

// "結果.BMP" of the table with the reading on it (later positions on top, the meaning display out
// of the picture), then the page with the picture when the settings ask for it.
void SaveResultImage(AppContext& context, TableScene& table);

}  // namespace quillory
