// FramePacer: when the game's frames are due, from a clock the host reads. The desktop and the
// web host both use it, so a second of the real clock runs the same frames on both.
//
//   FramePacer pacer;                      // 60 frames a second, catch-up of at most 5
//   pacer.restart(now);                    // at the start, and after any pause of the clock
//   each pass:  pacer.setInterval(qv::director().frameInterval());
//               for (int n = pacer.framesDue(now); n > 0; --n) qv::director().runFrame();
//               draw and present only if a frame ran; sleep until pacer.nextDue()
//
// Times are seconds on any steady clock. A frame is run up to a quarter of an interval early, so
// a display refreshing at the frame rate gets one frame a pass despite jitter; the early start
// is paid back from the next frame, so the rate stays exact. After a stall (a dragged window, a
// hidden tab) at most maxCatchUp intervals of the clock are made up at once (times the speed)
// and the rest of the lost time is dropped.
// No SDL, no browser: plain arithmetic, tested in virtual time.
#pragma once

namespace hostcommon {

class FramePacer {
public:
    struct Settings {
        double interval = 1.0 / 60;   // seconds of game time a frame
        int maxCatchUp = 5;           // intervals of the clock made up at most in one pass
        double early = 0.25;          // of an interval, a frame may start this early
        double speed = 1;             // game seconds per real second (the web's speed option)
    };

    FramePacer() = default;
    explicit FramePacer(const Settings& s) : settings_(s) {}

    void restart(double now);              // nothing owed from before now
    void setInterval(double seconds);      // follows the director's frame interval
    int framesDue(double now);             // frames to run now (0..maxCatchUp x speed), taken as run
    double nextDue() const;                // when the next frame is due, on the same clock

private:
    Settings settings_{};
    double last_ = 0;    // the clock at the last restart or framesDue
    double owed_ = 0;    // game seconds not yet run (below zero after an early frame)
};

}  // namespace hostcommon
