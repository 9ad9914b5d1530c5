#include <gtest/gtest.h>

#include "platform/helper_library.h"

namespace quillory {
namespace {

// The build puts the helpers where a program beside build/runtime looks for them, and each
// offers what the program resolves; anything else is not found and is no crash.
TEST(HelperLibrary, EachHelperOffersWhatTheProgramLooksUpAndNothingElseIsFound) {
  const struct {
    const char* library;
    const char* function;
    bool found;
  } cases[] = {
      {QUILLORY_SOUND_HELPER, "quillory_new_sound_player", true},
      {QUILLORY_PRINT_HELPER, "quillory_print_text_lines", true},
      {QUILLORY_PRINT_HELPER, "quillory_print_picture", true},
      {QUILLORY_PRINT_HELPER, "quillory_new_sound_player", false},
      {"libquillory_missing.so", "quillory_print_picture", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HelperFunction(QString::fromLatin1(c.library), c.function) != nullptr, c.found)
        << c.library << " " << c.function;
  }
}

}  // namespace
}  // namespace quillory
