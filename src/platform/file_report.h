#pragma once

#include <QString>

namespace quillory {

// What reading or writing one file came to. Readers and writers never show anything themselves:
// message is what the user is to hear of it (a version refused, a write that failed), empty when
// there is nothing to tell, and the caller decides whether and how it is shown.
template <class Status>
struct StatusReport {
  Status status{};
  QString message;

  bool operator==(Status other) const { return status == other; }
};

// A read or write that worked or did not.
struct FileReport {
  bool ok = false;
  QString message;

  explicit operator bool() const { return ok; }
};

}  // namespace quillory
