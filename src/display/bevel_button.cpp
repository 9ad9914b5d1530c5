/*
 * A label that acts as a sub-window button: its colours come from the normal or selected button
 * look in AppState, and its bevel is drawn on a host window or box set by setFrameHost. Mouse
 * presses and releases, and click(), emit pressed, released and clicked in that order, and in
 * automatic mode switch it between sunken-selected and raised-normal first. click() checks after
 * each signal that the button still exists before going on.
 */
#include "display/bevel_button.h"

#include <QMouseEvent>
#include <QPointer>

#include "display/colour_value.h"
#include "session/app_state.h"

namespace quillory {

BevelButton::BevelButton(const AppState& state, MessageBoxes& messages, const QString& caption, QWidget* parent)
    : PressableLabel(caption, parent), state_(state), messages_(messages) {
  setAlignment(Qt::AlignCenter);
  // The button starts in the normal look; the bevel is drawn only once a host is set.
  showNormalLook();
}

void BevelButton::setFrameHost(FramedWindow* host, Host kind) {
  host_ = host;
  hostKind_ = kind;
}

void BevelButton::drawFrame(FrameState state, bool doubled) {
  // Recorded even without a host, so sunken() reports the last state asked for.
  sunken_ = state == FrameState::Sunken;
  if (host_ == nullptr) return;
  if (hostKind_ == Host::Window) {
    DrawWindowFrame(messages_, host_, this, state, doubled);
  } else {
    DrawDialogFrame(host_, this, state, doubled);
  }
}

void BevelButton::showLook(qint32 fore, qint32 back, qint16 style) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, ColourFromNumber(fore));
  palette.setColor(QPalette::Window, ColourFromNumber(back));
  setPalette(palette);
  // Only style 1 fills the back, unless alwaysOpaque_ forces it; any other style leaves the label
  // transparent over whatever is behind it.
  setAutoFillBackground(style == 1 || alwaysOpaque_);
}

void BevelButton::setAlwaysOpaque(bool opaque) {
  // The current look is applied again, so the change shows at once.
  alwaysOpaque_ = opaque;
  if (selectedLook_) {
    showSelectedLook();
  } else {
    showNormalLook();
  }
}

void BevelButton::showNormalLook() {
  selectedLook_ = false;
  showLook(state_.ButtonNormalFore, state_.ButtonNormalBack, state_.ButtonNormalStyle);
}

void BevelButton::showSelectedLook() {
  selectedLook_ = true;
  showLook(state_.ButtonSelectedFore, state_.ButtonSelectedBack, state_.ButtonSelectedStyle);
}

void BevelButton::showPressed(bool pressed) {
  if (pressed) {
    showSelectedLook();
  } else {
    showNormalLook();
  }
  drawFrame(pressed ? FrameState::Sunken : FrameState::Raised);
}

void BevelButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // Any button is reported, but only the left one changes the look.
  if (automatic_ && event->button() == Qt::LeftButton) showPressed(true);
  emit pressed(event->button());
}

void BevelButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (automatic_ && event->button() == Qt::LeftButton) showPressed(false);
  // The press may have closed or hidden the button's window.
  const bool over = rect().contains(event->position().toPoint());
  emit released(event->button());
  // A left press released outside the button gives released but no clicked.
  if (event->button() == Qt::LeftButton && over) emit clicked();
}

void BevelButton::click() {
  // What the press or the release sets off may close the window and delete the button.
  const QPointer<BevelButton> alive(this);
  if (automatic_) showPressed(true);
  emit pressed(Qt::LeftButton);
  if (!alive) return;
  if (automatic_) showPressed(false);
  emit released(Qt::LeftButton);
  if (!alive) return;
  emit clicked();
}

}  // namespace quillory
