#pragma once

#include "display/control_look.h"
#include "display/pressable_label.h"

namespace quillory {

struct AppState;
class MessageBoxes;

// A button of a sub-window: a label with centred text whose bevel is drawn on the window
// (DrawWindowFrame) or on a box inside it (the dialog frame), in the normal or the selected button
// look. By default a left press shows it sunken in the selected look and the release raised in the
// normal look; tabs and list buttons that show a selection draw themselves through their window
// instead.
// Space, Return and Enter on the focused button act as that left press and release.
class BevelButton : public PressableLabel {
  Q_OBJECT

 public:
  enum class Host { Window, Box };

  BevelButton(const AppState& state, MessageBoxes& messages, const QString& caption, QWidget* parent);

  // The framed window or box the bevel is drawn on (an ancestor); Box draws without reporting.
  void setFrameHost(FramedWindow* host, Host kind);
  void setAutomaticLook(bool automatic) { automatic_ = automatic; }
  // A button on a plain window has no bar picture to show through: it keeps its back colour
  // even when the look says transparent, so a light caption stays readable.
  void setAlwaysOpaque(bool opaque);

  void drawFrame(FrameState state, bool doubled = false);
  void showNormalLook();
  void showSelectedLook();
  // Sunken and selected, or raised and normal.
  void showPressed(bool pressed);
  bool sunken() const { return sunken_; }
  bool selectedLook() const { return selectedLook_; }

  // A left press and release over the button: the same looks and signals in the same order.
  void click() override;

 signals:
  void pressed(Qt::MouseButton button);
  void released(Qt::MouseButton button);
  // A left press released over the button.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void showLook(qint32 fore, qint32 back, qint16 style);

  const AppState& state_;
  MessageBoxes& messages_;
  FramedWindow* host_ = nullptr;
  Host hostKind_ = Host::Window;
  bool automatic_ = true;
  bool alwaysOpaque_ = false;
  bool sunken_ = false;
  bool selectedLook_ = false;
};

}  // namespace quillory
