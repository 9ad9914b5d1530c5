/*
 * Hands printing to functions looked up by name in the print helper library, each cast to its
 * exported signature; when the library or function is missing, the default outcome comes back with
 * done false.
 */
#include "platform/printer.h"

#include "platform/helper_library.h"

namespace quillory {
namespace {

QFunctionPointer PrintFunction(const char* name) { return HelperFunction(QStringLiteral(QUILLORY_PRINT_HELPER), name); }

}  // namespace

PrintOutcome PrintTextLines(const QStringList& lines, const QFont& font, const PrintTarget& target) {
  using Print = void (*)(const QStringList&, const QFont&, const PrintTarget&, PrintOutcome&);
  PrintOutcome outcome;
  // The pointer type has to match the helper's extern "C" signature exactly, or the call is
  // undefined behaviour.
  if (const auto print = reinterpret_cast<Print>(PrintFunction("quillory_print_text_lines"))) {
    print(lines, font, target, outcome);
  }
  return outcome;
}

PrintOutcome PrintPicture(const QImage& picture, const PrintTarget& target) {
  using Print = void (*)(const QImage&, const PrintTarget&, PrintOutcome&);
  PrintOutcome outcome;
  if (const auto print = reinterpret_cast<Print>(PrintFunction("quillory_print_picture"))) {
    print(picture, target, outcome);
  }
  return outcome;
}

}  // namespace quillory
