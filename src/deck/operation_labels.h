#pragma once

#include <QString>

namespace quillory {

class AppContext;
class TableLabel;
class TableScene;

// The running operation's name in the operation label, centred 50 pixels from the table's top,
// when the settings ask for it and the run goes on.
void ShowOperationName(AppContext& context, TableScene& table, const QString& name);

// A label centred horizontally on the table with its top at the given height, shown.
void ShowCentredAt(TableScene& table, TableLabel& label, const QString& text, double top);

// Empties and hides the operation label and the selected-card label.
void HideOperationName(TableScene& table);
void HideHint(TableScene& table);

}  // namespace quillory
