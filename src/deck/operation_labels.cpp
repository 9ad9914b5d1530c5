/*
 * Places the operation name and hint labels centred on the table, and empties and hides them
 * again.
 */
#include "deck/operation_labels.h"

#include "display/spread_display.h"
#include "display/table_scene.h"
#include "session/app_context.h"

namespace quillory {
namespace {
constexpr int kOperationLabelTop = 50;
}

void ShowOperationName(AppContext& context, TableScene& table, const QString& name) {
  if (context.settings.ShowCardOperations != 1 || context.run.StopRequested) return;
  ShowCentredAt(table, *table.operationLabel(), name, kOperationLabelTop);
}

// The metrics are computed first. For example, with centreX 400 and a label 120 wide, the left
// edge is 340.
void ShowCentredAt(TableScene& table, TableLabel& label, const QString& text, double top) {
  ComputeTableMetrics(table);
  label.setCaption(text);
  label.moveTo(table.metrics().centreX - label.width() / 2.0, top);
  label.show();
  table.bringToFront(&label);
}

void HideOperationName(TableScene& table) {
  table.operationLabel()->setCaption(QString());
  table.operationLabel()->hide();
}

void HideHint(TableScene& table) {
  table.selectedNumber()->setCaption(QString());
  table.selectedNumber()->hide();
}

}  // namespace quillory
