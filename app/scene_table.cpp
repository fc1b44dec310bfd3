// Which class each screen and level is: the one table of the game's scenes.
#include "frame/navigation.h"

#include <iterator>

#include "activities/beach_food.h"
#include "activities/camping_dinner.h"
#include "activities/chair_view.h"
#include "activities/checking_view.h"
#include "activities/dressup_view.h"
#include "activities/gardan_view.h"
#include "activities/injury_view.h"
#include "activities/room_decoration.h"
#include "menus/level_screen.h"
#include "menus/loading_screen.h"
#include "menus/mainscreen.h"

namespace nav {

std::unique_ptr<qv::Scene> loadingScene() { return Loading_Screen::createScene(); }
std::unique_ptr<qv::Scene> mainScene() { return Mainscreen::createScene(); }
std::unique_ptr<qv::Scene> levelSelectScene() { return level_screen::createScene(); }

std::unique_ptr<qv::Scene> levelScene(int level) {
    using Factory = std::unique_ptr<qv::Scene> (*)();
    static constexpr Factory kLevels[] = {   // level order
        &Checking_view::createScene,   // 1 hotel check-in
        &RoomDecoration::createScene,  // 2 room decoration
        &Gardan_view::createScene,     // 3 garden cleaning
        &Injury_view::createScene,     // 4 first aid
        &beach_food::createScene,      // 5 beach burger, behind the rate-us gate
        &Chair_view::createScene,      // 6 beach chair corner
        &Dressup_view::createScene,    // 7 dress-up
        &camping_dinner::createScene,  // 8 camping dinner
    };
    static_assert(std::size(kLevels) == level_screen::kLevelCount, "one scene per button of the level select");
    if (level < 1 || level > std::ssize(kLevels)) return nullptr;
    return kLevels[level - 1]();
}

}  // namespace nav
