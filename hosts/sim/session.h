// A simulator session: runs a checked script against the launched game, one command at a time.
// Frames run in virtual time; once the director has ended, frames and input stop while the rest
// of the script is still read.
#pragma once

#include <vector>

#include "engine/dispatcher.h"
#include "engine/geometry.h"
#include "hosts/sim/script.h"

class StandInAndroidSide;

namespace simhost {

class Session {
public:
    explicit Session(StandInAndroidSide* side) : side_(side) {}
    void run(const std::vector<Command>& commands);

private:
    void execute(const Command& c);
    void runFrames(long long n);
    void touch(qv::TouchPhase phase, double x, double y);
    void drag(const Command& c);
    static qv::Vec2 toView(double x, double y);  // screen points (origin bottom left) -> view pixels

    StandInAndroidSide* side_ = nullptr;         // not owned: the installed Android side
    double lastX_ = 0, lastY_ = 0;               // where the finger last was (a cancel happens there)
};

}  // namespace simhost
