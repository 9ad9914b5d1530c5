#include "display/backgrounds.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "display/image_sets.h"
#include "display/table_scene.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Picture18: a dark bar that tiles without seams, for a program folder without BAR pictures.
QImage BuiltInBarTile() {
  QImage tile(32, TableScene::kBarHeight, QImage::Format_RGB32);
  QPainter painter(&tile);
  QLinearGradient shade(0, 0, 0, tile.height());
  shade.setColorAt(0.0, QColor(0x3C, 0x3A, 0x52));
  shade.setColorAt(1.0, QColor(0x16, 0x15, 0x22));
  painter.fillRect(tile.rect(), shade);
  painter.setPen(QColor(0x5A, 0x57, 0x78));
  painter.drawLine(0, 0, tile.width() - 1, 0);
  painter.setPen(QColor(0x0C, 0x0B, 0x12));
  painter.drawLine(0, tile.height() - 1, tile.width() - 1, tile.height() - 1);
  return tile;
}

// Lays the bar's tile (the built-in one unless a file loads; the last format that loads wins) side
// by side from the left edge. Where a short tile leaves the bar uncovered, its own colour shows.
void TileBar(AppContext& context, const QString& stem, int width, DrawingSurface& bar) {
  bool loaded = false;
  const QPixmap file = LoadPictureInOrder(context.pictures, context.appDir, stem, QPixmap(), &loaded);
  const QImage tile = loaded ? file.toImage() : BuiltInBarTile();
  QImage strip(width, TableScene::kBarHeight, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  for (int x = 0; x < width; x += tile.width()) painter.drawImage(x, 0, tile);
  painter.end();
  bar.setBackPicture(strip);
}

}  // namespace

void ShowBackgroundImage(AppContext& context, TableScene& table, int n) {
  const QString stem = QStringLiteral("PICT/BACK%1").arg(n, 2, 10, QLatin1Char('0'));
  const qint16 stretch = context.settings.StretchBackground;
  if (stretch != 0 && stretch != 1) return;
  // Of the three formats the last that loads wins, so only it is shown (or stretched).
  bool loaded = false;
  const QPixmap picture = LoadPictureInOrder(context.pictures, context.appDir, stem, QPixmap(), &loaded);
  if (stretch == 0) {
    if (loaded) table.surface()->setBackPicture(picture.toImage());
    return;
  }
  // Without a file the held picture is stretched again, to the table's size now.
  if (loaded) context.state.heldBackground = picture.toImage();
  StretchToTable(context, table);
}

void DecodeStartBackgroundAhead(AppContext& context) {
  const Settings& settings = context.settings;
  if (settings.UseStartBackground != 1) return;
  if (settings.StretchBackground != 0 && settings.StretchBackground != 1) return;
  const QString stem = QStringLiteral("PICT/BACK%1").arg(settings.StartBackground + 1, 2, 10, QLatin1Char('0'));
  // The same files ShowBackgroundImage reads.
  for (const char* extension : {".GIF", ".JPG", ".BMP"}) {
    context.pictures.decodeAhead(context.appDir.path(stem + QLatin1String(extension)));
  }
}

void ShowPlainStartBackground(AppContext& context, TableScene& table) {
  const QString stem = QStringLiteral("PICT/BACK%1").arg(context.settings.StartBackground + 1, 2, 10, QLatin1Char('0'));
  bool loaded = false;
  const QPixmap picture = LoadPictureInOrder(context.pictures, context.appDir, stem, QPixmap(), &loaded);
  if (loaded) table.surface()->setBackPicture(picture.toImage());
}

void RemoveBackgroundImage(TableScene& table) { table.surface()->setBackPicture(QImage()); }

void StretchToTable(AppContext& context, TableScene& table) {
  const QImage& held = context.state.heldBackground;
  if (held.isNull()) return;
  // The table's size as the 16-bit numbers the stretch takes.
  const int width = qint16(table.innerSize().width());
  const int height = qint16(table.innerSize().height());
  if (width <= 0 || height <= 0) return;
  table.surface()->setBackPicture(held.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void BuildBarBackgrounds(AppContext& context, TableScene& table) {
  // Laid once for the whole screen, so a window enlarged later still finds its bars covered.
  const auto barWidth = [&table](const DrawingSurface& bar) {
    return std::max(table.screenWidth(), bar.surfaceSize().width());
  };
  TileBar(context, QStringLiteral("PICT/BAR_U"), barWidth(*table.strip()), *table.strip());
  TileBar(context, QStringLiteral("PICT/BAR_D"), barWidth(*table.menuBar()), *table.menuBar());
}

}  // namespace quillory
