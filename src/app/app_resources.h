#pragma once

namespace quillory {

// The splash picture and the icon live in the app library's resources; a static library's
// resources must be registered by hand before the first use.
void RegisterAppResources();

}  // namespace quillory
