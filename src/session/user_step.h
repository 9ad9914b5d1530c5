#pragma once

namespace quillory {

// A card operation that waits for the user: whether it takes input now, whether the user gave
// what it waits for (a card, a cut, a press), and whether the user said it is done.
struct UserStep {
  bool active = false;
  bool given = false;
  bool done = false;

  void clear() { *this = UserStep{}; }
};

}  // namespace quillory
