#include "display/window_manners.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "datafiles/window_places.h"

namespace quillory {
namespace {

bool IsPlainEscape(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class WindowManners : public QObject {
 public:
  WindowManners(QWidget* window, WindowPlacing placing)
      : QObject(window), window_(window), placing_(std::move(placing)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (IsPlainEscape(event)) {
      window_->close();
      return true;
    }
    if (!placing_.name.isEmpty()) {
      if (event->type() == QEvent::Show) place();
      if (event->type() == QEvent::Hide && placed_) keepPlace();
    }
    return false;
  }

 private:
  void place() {
    placed_ = true;
    if (placing_.appDir != nullptr && window_->restoreGeometry(WindowPlace(*placing_.appDir, placing_.name))) return;
    if (!placing_.tableArea) return;
    // The layout may still grow the window to what its contents need: centre what will be shown.
    if (QLayout* layout = window_->layout()) layout->activate();
    const QRect area = placing_.tableArea();
    if (!area.isValid()) return;
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (screen == nullptr) screen = window_->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : area;
    // Before the first showing the frame is not known yet; the client size stands in for it.
    const QSize frame = window_->frameGeometry().size().expandedTo(window_->size()) - window_->size();
    // A window that may be smaller than it asks to be keeps clear of the strip and the menu bar.
    const QSize fitted = window_->size()
                             .boundedTo(area.size() - frame)
                             .expandedTo(window_->minimumSizeHint())
                             .expandedTo(window_->minimumSize());
    if (fitted != window_->size()) window_->resize(fitted);
    window_->move(CentredOver(window_->size() + frame, area, available));
  }

  void keepPlace() {
    if (placing_.appDir != nullptr) SetWindowPlace(*placing_.appDir, placing_.name, window_->saveGeometry());
  }

  QWidget* window_;
  WindowPlacing placing_;
  bool placed_ = false;
};

int CentredStart(int size, int areaStart, int areaLength, int screenStart, int screenLength) {
  const int centred = areaStart + (areaLength - size) / 2;
  const int last = screenStart + screenLength - size;
  // A window larger than the screen shows its top-left part, where its title bar is.
  return std::max(screenStart, std::min(centred, last));
}

}  // namespace

QPoint CentredOver(QSize outerSize, QRect area, QRect screen) {
  return {CentredStart(outerSize.width(), area.left(), area.width(), screen.left(), screen.width()),
          CentredStart(outerSize.height(), area.top(), area.height(), screen.top(), screen.height())};
}

void CloseOnEscape(QWidget* window) {
  if (window != nullptr) new WindowManners(window, {});
}

void KeepWindowPlace(QWidget* window, WindowPlacing placing) {
  if (window != nullptr) new WindowManners(window, std::move(placing));
}

}  // namespace quillory
