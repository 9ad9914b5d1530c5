#pragma once

#include <QString>

namespace quillory {

class AppContext;
class TableScene;

inline constexpr int kStartButtonIndex = 2;  // the menu bar's start button

// Strip button slot and menu bar button i drawn pressed or released on their bars.
void DrawStripButton(AppContext& context, TableScene& table, int slot, bool pressed);
void DrawMenuButton(AppContext& context, TableScene& table, int button, bool pressed);

// The start button (menu bar button 2) tells the user what a click does now.
void SetStartCaption(TableScene& table, const QString& caption);
QString StartCaption(const TableScene& table);

// Selected colours, drawn pressed while its row is shown: a click was taken.
void ShowStartButtonTaken(AppContext& context, TableScene& table);
// Normal colours, drawn released while its row is shown: ready for the next click.
void ShowStartButtonReady(AppContext& context, TableScene& table);

}  // namespace quillory
