// Particles: reading descriptions, refusing bad ones, emission over time, motion in both
// emitter modes, and a finite system removing itself from the running scene.

#include <gtest/gtest.h>

#include <cmath>

#include "assets/generator/placeholder_files.h"
#include "engine/engine.h"
#include "service_test_support.h"

namespace {

using qv::ParticleConfig;
using qv::ParticleSystem;

constexpr double kFrame = 1.0 / 60;   // seconds

// A description with every value as its own kind of plist element.
std::string plist(const std::string& entries) {
    // Wraps the entries in a complete document, so a test that passes bad entries is refused for
    // those and not for the frame around them.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

// Leaves all else at its default, so a test sets just what it measures. Particles come out at
// maxParticles / lifespan a second.
ParticleConfig steadyEmitter(int maxParticles, float lifespan) {
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.lifespan = lifespan;
    return c;
}

// Calls update directly, so the system needs neither a scene nor the director.
void step(ParticleSystem& ps, int frames) {
    for (int i = 0; i < frames; ++i) ps.update(kFrame);
}

// Steps until the first particle is out (at most `limit` frames).
void stepUntilEmitted(ParticleSystem& ps, int limit) {
    // The loop may end with nothing emitted, so callers check the particles before they index
    // them.
    for (int i = 0; i < limit && ps.particles().empty(); ++i) ps.update(kFrame);
}

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also forgets descriptions kept from earlier tests, which could otherwise answer for a
        // file of the same name.
        qv::resetEngine();
        qv::assets::setRoot(dir.path());
    }
    qvtest::TempDir dir;
    qvtest::TraceCapture trace;
};

TEST(ParticleDescription, ReadsTheDesignerKeys) {
    ParticleConfig c;
    // Keys without a use in the config, such as someFlag, and values that are data or booleans
    // must be passed over and not make the parse fail.
    ASSERT_TRUE(qv::parseParticleConfig(plist(R"(
        <key>duration</key><real>0.4</real>
        <key>maxParticles</key><integer>40</integer>
        <key>particleLifespan</key><real>0.5</real><key>particleLifespanVariance</key><real>0.2</real>
        <key>angle</key><real>45</real><key>angleVariance</key><real>10</real>
        <key>speed</key><real>160</real><key>speedVariance</key><real>60</real>
        <key>gravityx</key><real>5</real><key>gravityy</key><real>-200</real>
        <key>sourcePositionVariancex</key><real>7</real><key>sourcePositionVariancey</key><real>8</real>
        <key>startParticleSize</key><real>24</real><key>finishParticleSize</key><real>-1</real>
        <key>FinishParticleSizeVariance</key><real>3</real>
        <key>startColorRed</key><real>0.25</real><key>finishColorAlpha</key><real>0.5</real>
        <key>startColorVarianceBlue</key><real>0.125</real>
        <key>emitterType</key><string>1</string><key>maxRadius</key><real>100</real>
        <key>rotatePerSecond</key><real>90</real>
        <key>textureFileName</key><string>spark.png</string>
        <key>textureImageData</key><data>AAAA</data>
        <key>someFlag</key><true/>
        <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
    )"), c));
    // Equal only if the duration is read as a double; 0.4 that had gone through a float would
    // differ.
    EXPECT_EQ(c.duration, 0.4);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.lifespan, 0.5f);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 0.2f);
    EXPECT_FLOAT_EQ(c.angle, 45);
    EXPECT_FLOAT_EQ(c.speedVariance, 60);
    EXPECT_EQ(c.gravity, (qv::Vec2{5, -200}));
    EXPECT_EQ(c.sourceVariance, (qv::Vec2{7, 8}));
    EXPECT_FLOAT_EQ(c.endSize, -1);
    // This key is spelled with a capital F in the description, unlike finishParticleSize, and has
    // to be matched that way.
    EXPECT_FLOAT_EQ(c.endSizeVariance, 3);
    // Colours are stored as red, green, blue, alpha, so index 3 is the alpha and index 2 the blue.
    EXPECT_FLOAT_EQ(c.startColor[0], 0.25f);
    EXPECT_FLOAT_EQ(c.startColor[1], 1);   // default kept
    EXPECT_FLOAT_EQ(c.endColor[3], 0.5f);
    EXPECT_FLOAT_EQ(c.startColorVariance[2], 0.125f);
    EXPECT_EQ(c.emitterType, 1);
    EXPECT_FLOAT_EQ(c.maxRadius, 100);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 90);
    EXPECT_EQ(c.textureFile, "spark.png");
    EXPECT_TRUE(c.additive);

    // Parses into the same c on purpose. The source factor is unchanged and only the destination
    // goes from 1 to 771, which is what turns additive off. The duration is back at -1 and not
    // 0.4, so a parse starts from the defaults and doesn't merge with what the config held.
    ASSERT_TRUE(qv::parseParticleConfig(
        plist("<key>maxParticles</key><integer>1</integer><key>blendFuncSource</key><integer>770</integer>"
              "<key>blendFuncDestination</key><integer>771</integer>"),
        c));
    EXPECT_FALSE(c.additive);
    EXPECT_EQ(c.duration, -1);   // emits for ever unless told otherwise
}

TEST(ParticleDescription, RefusesWhatIsNotAParticleSystem) {
    // The rows cover broken XML, the wrong structure, keys and values that don't pair up, and
    // values of the wrong kind; maxParticles is the one key shown to be required. "cut short"
    // keeps 60 characters, 39 for the XML declaration with its line end and 21 for the plist tag,
    // so it stops before the dict.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not XML", "maxParticles = 40"},
        {"cut short", plist("<key>maxParticles</key><integer>40</integer>").substr(0, 60)},
        {"no dict", "<plist><array/></plist>"},
        {"another root", "<dict><key>maxParticles</key><integer>4</integer></dict>"},
        {"no maxParticles", plist("<key>duration</key><real>1</real>")},
        {"key without value", plist("<key>maxParticles</key>")},
        {"two keys in a row", plist("<key>maxParticles</key><key>duration</key><real>1</real>")},
        {"value without key", plist("<real>1</real><key>maxParticles</key><integer>4</integer>")},
        {"bad number", plist("<key>maxParticles</key><integer>forty</integer>")},
        {"text for a number", plist("<key>maxParticles</key><integer>4</integer><key>speed</key><string>fast</string>")},
    };
    for (const auto& c : cases) {
        ParticleConfig out;
        EXPECT_FALSE(qv::parseParticleConfig(c.text, out)) << c.what;
    }
}

TEST_F(ParticlesTest, MissingOrGarbledFileGivesNoSystemAndAMissingEvent) {
    dir.write("garbled.plist", "<plist><dict><key>maxParticles</key>");
    dir.write("good.plist", qvassets::burstPlist("good.plist"));
    for (const char* file : {"absent.plist", "garbled.plist"}) {
        SCOPED_TRACE(file);
        trace.clear();
        // An absent file and an unreadable one look the same to the caller: no system, one event
        // and one log line with the name as it was asked for.
        EXPECT_EQ(ParticleSystem::create(file), nullptr);
        const auto missing = trace.all("missing");
        ASSERT_EQ(missing.size(), 1u);
        EXPECT_EQ(missing[0]["file"], file);
        EXPECT_EQ(trace.logsStartingWith(std::string("PARTICLES: [") + file + "]").size(), 1u);
    }
    trace.clear();
    const auto good = ParticleSystem::create("good.plist");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->file(), "good.plist");
    EXPECT_TRUE(trace.all("missing").empty());
}

TEST_F(ParticlesTest, ADescriptionIsReadOnceAndForgottenWithTheEngine) {
    dir.write("burst.plist", qvassets::burstPlist("burst.plist"));
    const auto first = ParticleSystem::create("burst.plist");
    ASSERT_NE(first, nullptr);
    dir.write("burst.plist", "<plist><dict>");   // changed on disk: the kept description serves
    const auto second = ParticleSystem::create("burst.plist");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->config().maxParticles, first->config().maxParticles);
    EXPECT_EQ(second->config().duration, first->config().duration);
    // The failure is remembered too: the second request also gets nullptr but adds no second
    // event.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
    EXPECT_EQ(trace.all("missing").size(), 1u) << "a missing description is reported once";

    // The reset drops the kept descriptions, so the garbled text written above is read for the
    // first time. The asset root is set again afterwards, as in SetUp.
    qv::resetEngine();
    qv::assets::setRoot(dir.path());
    // Removes the event for absent.plist, which would otherwise be counted below.
    trace.clear();
    EXPECT_EQ(ParticleSystem::create("burst.plist"), nullptr) << "read again after the reset: now garbled";
    ASSERT_EQ(trace.all("missing").size(), 1u);
    EXPECT_EQ(trace.logsStartingWith("PARTICLES: [burst.plist] not a particle description").size(), 1u);
}

TEST_F(ParticlesTest, EmitsMaxParticlesPerLifespanAndNeverMore) {
    ParticleSystem ps("steady.plist", steadyEmitter(30, 1.0f));   // 30 a second
    // Two sources with the same seed give the same numbers, so `alone` tells in advance what the
    // game's source must return next. Had the particles taken even one number from it, the last
    // check would see a later one.
    qv::random().seed(5);
    qv::Random alone;
    alone.seed(5);
    const uint32_t gameDraw = alone.next();
    // 30 frames are half a second, at 30 particles a second 15 of them.
    step(ps, 30);
    EXPECT_EQ(ps.particles().size(), 15u);
    step(ps, 30);
    EXPECT_EQ(ps.particles().size(), 30u);
    // Two more seconds, so every particle from the start dies along the way. The count may dip to
    // 29 when one has died and its replacement isn't due yet.
    for (int frame = 0; frame < 120; ++frame) {
        ps.update(kFrame);
        ASSERT_LE(ps.particles().size(), 30u);
        ASSERT_GE(ps.particles().size(), 29u) << "dying particles are replaced";
    }
    EXPECT_TRUE(ps.isActive());
    EXPECT_EQ(qv::random().next(), gameDraw) << "particles drew from the game's random source";
}

TEST_F(ParticlesTest, MovesParticlesUnderGravityAndAroundTheCentre) {
    // 60 particles over 10 seconds are 6 a second, so the first is out after about 10 frames, and
    // it lives well beyond the second measured below.
    ParticleConfig falling = steadyEmitter(60, 10);
    falling.gravity = {0, -100};
    ParticleSystem drop("drop.plist", falling);
    stepUntilEmitted(drop, 60);
    step(drop, 60);
    ASSERT_FALSE(drop.particles().empty());
    // After one second 100 * 1 / 2 = 50 down. Moving in steps is a little off: if the speed is
    // advanced first, 60 frames give 100 / 3600 * 1830 = 50.8, hence the tolerance of 2.
    EXPECT_NEAR(drop.particles()[0].pos.y, -50, 2);   // s = g t^2 / 2
    EXPECT_NEAR(drop.particles()[0].pos.x, 0, 1e-3);

    // One particle a second, so the first takes about 60 frames to come out, and the limit of 90
    // leaves room for that.
    ParticleConfig circling = steadyEmitter(1, 1);
    circling.emitterType = 1;
    circling.maxRadius = 100;
    circling.minRadius = 0;
    circling.rotatePerSecond = 90;
    ParticleSystem swirl("swirl.plist", circling);
    stepUntilEmitted(swirl, 90);
    ASSERT_EQ(swirl.particles().size(), 1u);
    // A copy, since stepping changes the particle in place.
    const qv::Particle first = swirl.particles()[0];
    EXPECT_NEAR(std::hypot(first.pos.x, first.pos.y), 100, 2);
    // The radius goes from maxRadius to minRadius over the life, so from 100 to 50 at the half.
    // The next particle isn't due within these 30 frames, so index 0 is still the same one.
    step(swirl, 30);   // half its life: half way in, and 45 degrees round at 90 degrees a second
    const qv::Particle later = swirl.particles()[0];
    EXPECT_NEAR(std::hypot(later.pos.x, later.pos.y), 50, 2);
    // The tolerance of 0.02 is less than one frame's turn of 1.5 degrees, or 0.026, so even one
    // frame too many or too few would show.
    EXPECT_NEAR(std::atan2(later.pos.y, later.pos.x) - std::atan2(first.pos.y, first.pos.x), 3.14159265 / 4, 0.02);
}

TEST_F(ParticlesTest, FiniteBurstReportsItselfOnceThenRemovesItselfWhenItsParticlesDie) {
    dir.write("like.plist", qvassets::burstPlist("like.plist"));
    qv::director().runWithScene(std::make_unique<qv::Scene>());
    qv::Scene* scene = qv::director().runningScene();
    auto made = ParticleSystem::create("like.plist");
    ASSERT_NE(made, nullptr);
    // Set before the system is added, because the event sent on adding carries the position.
    made->setPosition(392, 223);
    auto* burst = scene->addChild(std::move(made), 100);   // starts running: reports here
    // A copy, because the system will be destroyed during the test.
    const ParticleConfig config = burst->config();
    // A duration of -1 would emit for ever, and the system would never remove itself.
    ASSERT_GT(config.duration, 0);

    // One frame short of the end, so rounding can't carry the loop past it: a duration of 0.4
    // would be 24 frames and give 23.
    const int emittingFrames = static_cast<int>(std::floor(config.duration / kFrame)) - 1;
    for (int i = 0; i < emittingFrames; ++i) qv::director().runFrame();
    // ASSERT, because the pointer used next is only valid while the scene still holds the system.
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_TRUE(burst->isActive());
    EXPECT_FALSE(burst->particles().empty());

    const double longestLife = config.lifespan + config.lifespanVariance;
    // The last particle can be born at the very end of the duration and live the longest life.
    // With 0.4 and 0.7 seconds that is 66 frames plus 2 spare, counted afresh although some have
    // already run.
    const int framesToEnd = static_cast<int>(std::ceil((config.duration + longestLife) / kFrame)) + 2;
    // Stops as soon as the system is gone; from then on burst points to a destroyed object and
    // must not be used.
    for (int i = 0; i < framesToEnd && !scene->children().empty(); ++i) qv::director().runFrame();
    EXPECT_TRUE(scene->children().empty());

    const auto events = trace.all("particle");
    // Counted over the whole run, so neither the emission nor the removal may send a second event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (nlohmann::json{{"ev", "particle"}, {"file", "like.plist"}, {"x", 392}, {"y", 223}}));
}

}  // namespace
