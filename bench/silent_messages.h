#pragma once

#include "platform/message_boxes.h"

namespace quillory {

// Message boxes that show nothing and answer every question with its default, for benchmarks.
class SilentMessages final : public MessageBoxes {
 public:
  void inform(const QString&) override {}
  bool confirm(const QString&, bool defaultYes) override { return defaultYes; }
};

}  // namespace quillory
