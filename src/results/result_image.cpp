/*
 * Draws the table into an image and saves it as the reading's picture. SaveResultImage raises each
 * position's card box in turn and hides the elements the spread's meaning mode uses. It then has
 * TablePicture render the table without its top and bottom strips, and puts the hidden elements
 * back as they were. After that it saves the bitmap and, when the settings ask for it, writes the
 * page. ImageJustSaved carries whether the save worked into WriteResultHtml, which includes the
 * picture only then.
 */
#include "results/result_image.h"

#include <QPainter>

#include <cerrno>
#include <vector>

#include "display/table_scene.h"
#include "platform/bitmap_files.h"
#include "platform/message_boxes.h"
#include "platform/text_files.h"
#include "results/result_html.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// The elements the spread's meaning mode shows its meanings in.
std::vector<QGraphicsItem*> MeaningDisplay(const AppContext& context, const TableScene& table) {
  // Modes 0 and 4 use the meaning panel, 1 both bars, 2 and 5 the upper bar, 3 and 6 the lower
  // bar; any other mode hides nothing.
  switch (context.spread.MeaningDisplayMode) {
    case 0:
    case 4: return {table.meaningPanel()};
    case 1: return {table.upperBar(), table.lowerBar()};
    case 2:
    case 5: return {table.upperBar()};
    case 3:
    case 6: return {table.lowerBar()};
    default: return {};
  }
}

}  // namespace

QImage TablePicture(TableScene& table, bool withoutStrips) {
  const QSize inner = table.innerSize();
  // With strips cut, the source starts kBarHeight down and is 2 × kBarHeight shorter; with a bar
  // height of 30, an inner height of 600 gives a 540-high picture of rows 30 to 569.
  const int strip = withoutStrips ? TableScene::kBarHeight : 0;
  const QSize size(inner.width(), inner.height() - 2 * strip);
  if (size.width() <= 0 || size.height() <= 0) return {};
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  table.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, strip), QSizeF(size)),
               Qt::IgnoreAspectRatio);
  return picture;
}

void SaveResultImage(AppContext& context, TableScene& table) {
  const int positions = std::clamp<int>(context.spread.PositionCount, 0, kMaxPositions);
  // Raising boxes 1 to N in order leaves each later position over the earlier ones where they
  // overlap.
  for (int k = 1; k <= positions; ++k) {
    table.bringToFront(table.cardBox(k));
    // A stop returns before anything is hidden or saved; the boxes raised so far stay raised.
    if (context.run.StopRequested) return;
  }
  std::vector<std::pair<QGraphicsItem*, bool>> hidden;
  for (QGraphicsItem* item : MeaningDisplay(context, table)) {
    hidden.emplace_back(item, item->isVisible());
    item->hide();
  }
  const QImage picture = TablePicture(table, true);
  for (const auto& [item, wasVisible] : hidden) item->setVisible(wasVisible);

  // A picture that cannot be saved leaves the old one in place and is told; the page still follows,
  // but without the picture, so it never shows an older reading's table.
  const QString path = context.appDir.path(u"結果.BMP");
  // A null picture from an empty table size is treated as EINVAL, so it is reported like a failed
  // write.
  const int error = picture.isNull() ? EINVAL : SaveBitmapFile(path, picture);
  if (error != 0) context.messages.inform(WriteFailureMessage(path, FileProblem{FileFault::System, error}));
  if (context.settings.ExportResultHtml == 1) {
    context.state.ImageJustSaved = error == 0;
    WriteResultHtml(context, table);
  }
}

}  // namespace quillory
