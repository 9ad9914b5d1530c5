#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <vector>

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

// A sub-window, or a box inside one, that keeps the frames drawn on it: they stay until cleared,
// survive every repaint and lie beneath its child controls.
class FramedWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FramedWindow(QWidget* parent = nullptr) : QWidget(parent) {}

  // Strokes in pixels of this widget. A stroke over the very same edge as an earlier one
  // replaces it, so a button pressed a thousand times keeps one frame.
  void addStrokes(const std::vector<FrameStroke>& pixelStrokes);
  void clearFrames();
  const std::vector<FrameStroke>& frameStrokes() const { return strokes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<FrameStroke> strokes_;
};

// Frames drawn on the table, on a bar, around an element of a sub-window and around an element of
// a box inside a sub-window (DrawDialogFrame). The first three report a failure with the
// internal-error message under their routine names "BEV_M", "BEV_BAR" and "BEV_C" and return false.
// An element given as a widget must lie inside the window; its geometry is taken in twips.
bool DrawTableFrame(MessageBoxes& messages, TableScene& table, const TableLabel* element, FrameState state,
                    bool doubled);
bool DrawBarFrame(MessageBoxes& messages, DrawingSurface* bar, const TableLabel* element, FrameState state,
                  bool doubled);
bool DrawWindowFrame(MessageBoxes& messages, FramedWindow* window, QRect elementTwips, FrameState state, bool doubled);
bool DrawWindowFrame(MessageBoxes& messages, FramedWindow* window, const QWidget* element, FrameState state,
                     bool doubled);
void DrawDialogFrame(FramedWindow* box, QRect elementTwips, FrameState state, bool doubled);
void DrawDialogFrame(FramedWindow* box, const QWidget* element, FrameState state, bool doubled);

}  // namespace quillory
