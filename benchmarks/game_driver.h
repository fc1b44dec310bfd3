// GameDriver: the game set up in-process exactly as quenvale-sim sets it up (fresh engine, the
// generated asset pack, the stand-in Android side, native start and launch), for benchmarks.
// Input is simulator script text, expanded into one list of events per frame, so a benchmark
// can run (and time) a single frame at a time. Not thread-safe: the engine is one per process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

class StandInAndroidSide;

namespace bench {

// The input of one frame: what the simulator queues before it runs that frame.
struct FrameInput {
    struct Event {
        bool isKey = false;
        qv::TouchPhase phase = qv::TouchPhase::Began;
        qv::Vec2 view{};   // view pixels, origin top left
        int code = 0;
    };
    std::vector<Event> events;
};

// Script text -> frames, as the simulator runs it (wait S: round(S x 60) frames; tap: 2 frames;
// drag: down, N moves, up; key: 1 frame). Commands that are not input (dump, screenshot, ...)
// take no frame. A bad script aborts: benchmark scripts are part of the program.
std::vector<FrameInput> expandScript(const std::string& script);

// A trace sink that drops every event: the figures of a device, which keeps no trace.
class DropSink final : public qv::TraceSink {
public:
    void event(const std::string&, const qv::Json::Object&) override { ++events_; }
    long long events() const { return events_; }
private:
    long long events_ = 0;
};

struct DriverOptions {
    // getScaleLevel's answer. 1.0, the simulator's default, keeps every screen polling the bridge
    // once a frame (the busiest case) and leaves layers unscaled, as the scripts' points expect.
    float androidScale = 1.0f;
    qv::TraceSink* sink = nullptr;    // null: a DropSink of the driver's own
};

class GameDriver {
public:
    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    void play(const std::string& script);                 // runs the script's frames
    void runFrame(const FrameInput& input);               // queues the input, runs one frame
    void runFrames(long long n);
    void show(std::unique_ptr<qv::Scene> scene);          // replaces the running scene (one frame)
    StandInAndroidSide* side() const { return side_; }

private:
    DropSink dropSink_;
    StandInAndroidSide* side_ = nullptr;                  // owned by the bridge
};

// Counts the nodes under `node`, itself included.
int countNodes(const qv::Node& node);

// The folder of the generated asset pack (the simulator's default).
const char* assetPack();

}  // namespace bench
