#pragma once

#include <QMouseEvent>

#include <functional>
#include <utility>

#include "display/pressable_label.h"

namespace quillory {

// A label that acts on a left press: the colour swatches and the toggles of the settings window.
// Space, Return and Enter on the focused label act as that press.
class ClickLabel : public PressableLabel {
 public:
  explicit ClickLabel(const QString& caption, QWidget* parent, std::function<void()> onPress = {})
      : PressableLabel(caption, parent), onPress_(std::move(onPress)) {}

  void setOnPress(std::function<void()> onPress) { onPress_ = std::move(onPress); }

  void click() override {
    if (onPress_) onPress_();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (event->button() == Qt::LeftButton) click();
  }

 private:
  std::function<void()> onPress_;
};

}  // namespace quillory
