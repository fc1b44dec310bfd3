// Engine test fixture: a fresh engine per test, a recording trace sink, whole frames, and a
// small asset folder of real PNG and JPEG pictures written once per test process.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace enginetest {

struct Recorded {
    std::string ev;
    nlohmann::json fields;   // parsed back from the engine's own JSON text
    long long frame = 0;
};

class RecordingSink : public qv::TraceSink {
public:
    void event(const std::string& ev, const qv::Json::Object& fields) override {
        events.push_back({ev, nlohmann::json::parse(qv::Json(fields).dump()), qv::director().frameCount()});
    }
    std::vector<Recorded> all(const std::string& ev) const {
        std::vector<Recorded> out;
        for (const auto& e : events)
            if (e.ev == ev) out.push_back(e);
        return out;
    }
    std::vector<Recorded> events;
};

// Pictures in the asset folder: "a.png" 40x30, "b.png" 20x10, "c.png" 8x8, "item.png" 100x60,
// "item_on.png" 100x60, "photo.jpg" 64x48, and "broken.png" (not a picture).
const std::string& testAssetFolder();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        qv::resetEngine();
        qv::assets::setRoot(testAssetFolder());
        qv::trace::setSink(&sink);
    }
    void TearDown() override {
        qv::resetEngine();
        qv::trace::setSink(nullptr);
    }

    // A running scene, as the launch makes it (frame 0).
    qv::Scene* startScene() {
        auto scene = std::make_unique<qv::Scene>();
        qv::Scene* raw = scene.get();
        qv::director().runWithScene(std::move(scene));
        return raw;
    }
    static void runFrames(int n) {
        for (int i = 0; i < n; ++i) qv::director().runFrame();
    }
    static long long frame() { return qv::director().frameCount(); }

    RecordingSink sink;
};

// One plain node in a running scene: the smallest stage for actions and timers.
class NodeInSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = startScene();
        node_ = scene_->addChild(std::make_unique<qv::Node>());
    }
    qv::Scene* scene_ = nullptr;
    qv::Node* node_ = nullptr;
};

}  // namespace enginetest
