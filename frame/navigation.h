// Navigation: fresh scenes of every screen, so that screens need not include each other.
#pragma once

#include <memory>

namespace qv { class Scene; }

namespace nav {
std::unique_ptr<qv::Scene> loadingScene();
std::unique_ptr<qv::Scene> mainScene();
std::unique_ptr<qv::Scene> levelSelectScene();
std::unique_ptr<qv::Scene> levelScene(int level);   // levels 1 to 8 in the game's order
}  // namespace nav
