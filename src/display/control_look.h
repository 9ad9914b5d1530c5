#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

class QWidget;

namespace quillory {

class DrawingSurface;
class MessageBoxes;
class TableLabel;
class TableScene;

// The fixed frame colours (0x00BBGGRR in the settings' terms).
inline const QColor kFrameLight(0xFF, 0xFF, 0xFF);
inline const QColor kFrameDark(0x00, 0x00, 0x80);
inline const QColor kFrameDeep(0x00, 0x00, 0x0F);

enum class FrameState { Raised = 0, Sunken = 1 };
enum class FrameUnits { Pixels, Twips };

// One edge of a frame: from one corner towards the next, the end point itself left out.
struct FrameStroke {
  QPoint from;
  QPoint to;
  QColor colour;
  bool operator==(const FrameStroke&) const = default;
};

// The strokes of a button frame around an element (left, top, width, height in the container's
// units): down the left edge, along the bottom, up the right edge, back along the top.
std::vector<FrameStroke> FrameStrokes(QRect element, FrameState state, bool doubled, FrameUnits units);

// Frames drawn on the table (BEV_M), on a bar (BEV_BAR), around an element of a sub-window
// (BEV_C) and around a box inside a sub-window (DrawDialogFrame). The three named routines report
// a failure with the internal-error message under their own name and return false.
bool BEV_M(MessageBoxes& messages, TableScene& table, const TableLabel* element, FrameState state, bool doubled);
bool BEV_BAR(MessageBoxes& messages, DrawingSurface* bar, const TableLabel* element, FrameState state,
             bool doubled);
bool BEV_C(MessageBoxes& messages, QWidget* window, QRect elementTwips, FrameState state, bool doubled);
void DrawDialogFrame(QWidget* window, QRect elementTwips, FrameState state, bool doubled);

// A sub-window's own drawing surface for BEV_C and DrawDialogFrame: the frames drawn on a window
// stay until it clears them and are painted under its controls.
class FrameCanvas {
 public:
  void add(const std::vector<FrameStroke>& pixelStrokes);
  void clear() { strokes_.clear(); }
  const std::vector<FrameStroke>& strokes() const { return strokes_; }

 private:
  std::vector<FrameStroke> strokes_;
};
// The canvas a sub-window keeps for its frames; nullptr when the window keeps none.
FrameCanvas* FrameCanvasOf(QWidget* window);
void AttachFrameCanvas(QWidget* window);

}  // namespace quillory
