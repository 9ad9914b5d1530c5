/*
 * Shows an internal-error OK box: the routine name set between two translated Japanese fragments.
 */
#include "platform/message_boxes.h"

#include <QCoreApplication>

namespace quillory {

void ShowInternalError(MessageBoxes& messages, const QString& routineName) {
  messages.inform(QCoreApplication::translate("MessageBoxes", "内部関数 ") + routineName +
                  QCoreApplication::translate("MessageBoxes", " でエラーが発生しました。"));
}

}  // namespace quillory
