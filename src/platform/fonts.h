#pragma once

namespace quillory {

// The data files name Windows fonts; map each to the installed IPA font of the same design.
void RegisterFontSubstitutions();

}  // namespace quillory
