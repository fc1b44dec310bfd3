// Application: the one instance the game installs for the process.
#include "engine/application.h"

namespace qv {

namespace {
std::unique_ptr<Application> gApp;
}

void Application::install(std::unique_ptr<Application> app) { gApp = std::move(app); }
Application* Application::instance() { return gApp.get(); }
void Application::uninstall() { gApp.reset(); }

}  // namespace qv
