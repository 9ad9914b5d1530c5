#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <utility>

namespace quillory {

// A label that acts on a left press: the colour swatches and the toggles of the settings window.
class ClickLabel : public QLabel {
 public:
  explicit ClickLabel(const QString& caption, QWidget* parent, std::function<void()> onPress = {})
      : QLabel(caption, parent), onPress_(std::move(onPress)) {}

  void setOnPress(std::function<void()> onPress) { onPress_ = std::move(onPress); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (event->button() == Qt::LeftButton && onPress_) onPress_();
  }

 private:
  std::function<void()> onPress_;
};

}  // namespace quillory
