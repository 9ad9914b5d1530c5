/*
 * Gives the program's windows one colour scheme: LookColours holds the colours, ProgramStyleSheet
 * writes them into a Qt style sheet through %name% placeholders, and ApplyProgramLook marks a
 * window and sets that sheet on it, which reaches its children.
 */
#include "display/program_look.h"

#include <QWidget>

namespace quillory {

const ProgramColours& LookColours() {
  // Built on the first call and shared afterwards, so every caller reads one colours object.
  static const ProgramColours colours;
  return colours;
}

QString ProgramStyleSheet() {
  const ProgramColours& c = LookColours();
  // The colour as "#rrggbb" without alpha; navy, for one, becomes "#303678".
  const auto hex = [](const QColor& colour) { return colour.name(QColor::HexRgb); };
  // The first rule's property selector matches only windows ApplyProgramLook has marked; dialogs
  // and message boxes match by type.
  QString sheet = QStringLiteral(R"(
*[programLook="true"], QDialog, QMessageBox { background: %paper%; color: %ink%; }
QMessageBox QLabel#qt_msgbox_label { padding: 8px 14px; min-width: 16em; }
QPushButton {
  color: %paleGold%; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %navy%, stop:1 %deepNavy%);
  border: 1px solid %gold%; border-radius: 3px; padding: 5px 14px; min-height: 1.4em;
}
QPushButton:hover { border: 1px solid %paleGold%; }
QPushButton:pressed, QPushButton:checked {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %deepNavy%, stop:1 %navy%);
}
QPushButton:disabled { color: %quietInk%; background: #d8d4dc; border-color: #b8b4c0; }
QPushButton:default { border-color: %paleGold%; }
QPushButton:focus { border-color: #ffffff; }
QGroupBox { border: 1px solid %gold%; border-radius: 4px; margin-top: 1.2em; padding: 8px 6px 6px 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: %navy%; font-weight: bold; }
QTabWidget::pane { border: 1px solid %gold%; top: -1px; background: %paper%; }
QTabBar::tab {
  color: %paleGold%; background: %navy%; border: 1px solid %gold%; border-bottom: none;
  padding: 5px 14px; margin-right: 2px; border-top-left-radius: 4px; border-top-right-radius: 4px;
}
QTabBar::tab:selected { color: %navy%; background: %paper%; font-weight: bold; }
QHeaderView::section { color: %paleGold%; background: %navy%; border: none; border-right: 1px solid %deepNavy%; padding: 4px 6px; }
QTableView, QTreeView, QListView, QTextBrowser, QPlainTextEdit, QTextEdit, QLineEdit, QSpinBox, QDateEdit, QComboBox {
  background: #ffffff; color: %ink%; border: 1px solid #b9a77a; border-radius: 2px;
  selection-background-color: %navy%; selection-color: #ffffff;
}
QLineEdit, QSpinBox, QDateEdit, QComboBox { padding: 3px 5px; min-height: 1.4em; }
QTableView { gridline-color: #e6dcc4; alternate-background-color: #fbf4e4; }
QStatusBar, QLabel#StatusLine { color: %quietInk%; }
QToolTip { color: %ink%; background: %paleGold%; border: 1px solid %gold%; padding: 3px; }
)");
  const std::pair<const char*, QColor> names[] = {
      {"%paper%", c.paper},       {"%ink%", c.ink},   {"%paleGold%", c.paleGold}, {"%navy%", c.navy},
      {"%deepNavy%", c.deepNavy}, {"%gold%", c.gold}, {"%quietInk%", c.quietInk}};
  // Each placeholder is closed by percent signs, so none matches inside another (%navy% is not
  // found in %deepNavy%) and the order of replacement does not matter.
  for (const auto& [name, colour] : names) sheet.replace(QLatin1String(name), hex(colour));
  return sheet;
}

void ApplyProgramLook(QWidget* window) {
  if (window == nullptr) return;
  // Set before the style sheet so the property selector already matches when the sheet is applied;
  // Qt does not re-match it by itself when the property changes later.
  window->setProperty("programLook", true);
  // Lets a plain widget window paint the background the sheet gives it.
  window->setAttribute(Qt::WA_StyledBackground);
  window->setStyleSheet(ProgramStyleSheet());
}

}  // namespace quillory
