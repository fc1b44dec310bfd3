// Test support for the frame's panels and celebration: asset folders with the frame's pictures
// (100 x 100) and bursts, a fixture over the engine fixture that resets the game globals it
// touches, and taps at design points delivered through the dispatcher as a host would.
#pragma once

#include <string>

#include "engine_fixture.h"

namespace frametest {

// The panel pictures and the three burst descriptions; `withBursts` false leaves the bursts out.
const std::string& frameAssetFolder(bool withBursts = true);

class FrameTest : public enginetest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void useAssets(bool withBursts) { qv::assets::setRoot(frameAssetFolder(withBursts)); }
    // Down in one frame, up in the next: the item's call-back runs in the second.
    static void tap(qv::Vec2 design);
    // `sound` events of one file.
    int soundsOf(const std::string& file) const;
};

}  // namespace frametest
