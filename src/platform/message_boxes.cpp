#include "platform/message_boxes.h"

namespace quillory {

void ShowInternalError(MessageBoxes& messages, const QString& routineName) {
  messages.inform(QStringLiteral("内部関数 ") + routineName + QStringLiteral(" でエラーが発生しました。"));
}

}  // namespace quillory
