// The native start entry: the Android side calls it once, when the library is loaded and before
// the engine starts. It logs its own name under the tag "main" and installs the application object.
#include "app/native_entry.h"

#include <memory>

#include "app/quenvale_app.h"
#include "engine/log.h"

extern "C" void quenvale_native_start() {
    qv::logPrint(qv::LogPriority::Debug, "main", "%s", __func__);
    qv::Application::install(std::make_unique<QuenvaleApp>());
}
