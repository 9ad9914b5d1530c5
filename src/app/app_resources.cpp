#include "app/app_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace quillory {

void RegisterAppResources() { InitAppResources(); }

}  // namespace quillory
