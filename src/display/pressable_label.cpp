#include "display/pressable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>

#include "display/caption_fit.h"
#include "display/shown_text.h"

namespace quillory {
namespace {

class PressableInterface : public QAccessibleWidget {
 public:
  explicit PressableInterface(PressableLabel* label)
      : QAccessibleWidget(label, label->checkable() ? QAccessible::CheckBox : QAccessible::Button) {}

  PressableLabel* label() const { return static_cast<PressableLabel*>(widget()); }

  QAccessible::Role role() const override { return label()->checkable() ? QAccessible::CheckBox : QAccessible::Button; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return label()->spokenName();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (label()->checkable()) {
      s.checkable = true;
      s.checked = label()->isOn();
    }
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    names.prepend(label()->checkable() ? toggleAction() : pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      label()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction() || action == toggleAction()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

// Ctrl+Tab out of a text area that takes Tab as a character: the window moves the focus on as for
// a plain Tab elsewhere.
class LeaveTextArea : public QObject {
 public:
  explicit LeaveTextArea(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::ControlModifier) || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
      return false;
    const bool back = key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    auto* area = static_cast<QWidget*>(watched);
    QKeyEvent plain(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(area->window(), &plain);
    return true;
  }
};

bool IsPressKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier) return false;
  return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A colour that stands out against the label: its text colour, unless that is too close to its back.
QColor MarkColour(const QPalette& palette, QPalette::ColorRole fore, QPalette::ColorRole back) {
  const QColor text = palette.color(fore);
  const QColor ground = palette.color(back);
  if (std::abs(text.lightness() - ground.lightness()) >= 96) return text;
  return ground.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace

PressableLabel::PressableLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  // Captions come from data files and the user: a tag in one must never be read as markup (an
  // <img> would make Qt load a file). Set before the text so it is never laid out as rich text.
  setTextFormat(Qt::PlainText);
  PressableLabel::setText(caption);
  // Tab only: a click must not take the focus from a text being edited elsewhere in the window.
  setFocusPolicy(Qt::TabFocus);
  // Installing the same factory again is a no-op.
  QAccessible::installFactory(&PressableLabelAccessible);
}

void PressableLabel::setText(const QString& caption) { QLabel::setText(CutForShowing(caption, kMaxLabelLength)); }

QString PressableLabel::spokenName() const { return accessibleName().isEmpty() ? text() : accessibleName(); }

bool PressableLabel::showsFocusMark() const {
  return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void PressableLabel::keyPressEvent(QKeyEvent* event) {
  // A held key does not repeat the press.
  if (IsPressKey(*event)) {
    event->accept();
    if (!event->isAutoRepeat()) click();
    return;
  }
  QLabel::keyPressEvent(event);
}

void PressableLabel::paintEvent(QPaintEvent* event) {
  // A caption longer than its button is fitted rather than run into the button's edges.
  const FittedCaption fitted = FitCaption(text(), font(), contentsRect().width());
  if (wordWrap() || (fitted.text == text() && fitted.font == font())) {
    QLabel::paintEvent(event);
  } else {
    QPainter painter(this);
    painter.setFont(fitted.font);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, fitted.text);
  }
  if (!showsFocusMark() || width() < 6 || height() < 6) return;
  // Inside the caption area: the bevel around the label belongs to its host and stays untouched.
  QPainter painter(this);
  painter.setPen(QPen(MarkColour(palette(), foregroundRole(), backgroundRole()), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void PressableLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void PressableLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

QAccessibleInterface* PressableLabelAccessible(const QString&, QObject* object) {
  if (auto* label = qobject_cast<PressableLabel*>(object)) return new PressableInterface(label);
  return nullptr;
}

void SetTabChain(const std::vector<QWidget*>& widgets) {
  QWidget* previous = nullptr;
  for (QWidget* widget : widgets) {
    if (widget == nullptr) continue;
    if (auto* area = qobject_cast<QTextEdit*>(widget); area != nullptr && !area->tabChangesFocus()) {
      const QObjectList& helpers = area->children();
      if (std::none_of(helpers.begin(), helpers.end(),
                       [](const QObject* child) { return dynamic_cast<const LeaveTextArea*>(child) != nullptr; })) {
        area->installEventFilter(new LeaveTextArea(area));
      }
    }
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets, const QWidget* window) {
  struct Stop {
    QWidget* widget;
    QRect place;
  };
  std::vector<Stop> stops;
  for (QWidget* widget : widgets) {
    if (widget == nullptr || window == nullptr || !window->isAncestorOf(widget)) continue;
    stops.push_back({widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())});
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.place.top() < b.place.top(); });
  std::vector<QWidget*> ordered;
  for (size_t first = 0; first < stops.size();) {
    const QRect& lead = stops[first].place;
    const int rowLimit = lead.top() + lead.height() / 2;
    size_t end = first + 1;
    while (end < stops.size() && stops[end].place.top() < rowLimit) ++end;
    const auto rowBegin = stops.begin() + static_cast<std::ptrdiff_t>(first);
    const auto rowEnd = stops.begin() + static_cast<std::ptrdiff_t>(end);
    std::stable_sort(rowBegin, rowEnd, [](const Stop& a, const Stop& b) { return a.place.left() < b.place.left(); });
    for (auto it = rowBegin; it != rowEnd; ++it) ordered.push_back(it->widget);
    first = end;
  }
  return ordered;
}

void SetReadingTabOrder(QWidget* window) {
  if (window == nullptr) return;
  std::vector<QWidget*> stops;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr || widget->isWindow()) continue;
    stops.push_back(widget);
  }
  SetTabChain(InReadingOrder(std::move(stops), window));
}

}  // namespace quillory
