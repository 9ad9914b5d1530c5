#pragma once

#include <functional>
#include <utility>

#include "session/run_control.h"

namespace quillory {

// Tidies what a card operation set up for the user when the operation ends, however it ends,
// unless a newer run owns the modes by then. An operation that tidies its normal end itself
// dismisses it there, so only an abandoned one is tidied.
class OperationTidy {
 public:
  OperationTidy(const RunTicket& ticket, std::function<void()> tidy) : ticket_(ticket), tidy_(std::move(tidy)) {}
  ~OperationTidy() {
    if (armed_ && !ticket_.superseded()) tidy_();
  }
  OperationTidy(const OperationTidy&) = delete;
  OperationTidy& operator=(const OperationTidy&) = delete;

  void dismiss() { armed_ = false; }

 private:
  RunTicket ticket_;
  std::function<void()> tidy_;
  bool armed_ = true;
};

}  // namespace quillory
