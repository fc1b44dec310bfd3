// Faults the fuzzers found in the readers of outside data, each kept as the smallest input that
// showed it: JPEG headers whose tables overrun the decoder, and particle descriptions with
// numbers far out of any range (converted to int and float without a bound).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "service_test_support.h"

namespace {

// A JPEG header, segment by segment: start of image, then each segment as marker and body.
std::string jpeg(std::initializer_list<std::pair<int, std::string>> segments) {
    std::string out = "\xFF\xD8";
    for (const auto& [marker, body] : segments) {
        out += '\xFF';
        out += static_cast<char>(marker);
        const size_t length = body.size() + 2;
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(length & 0xFF);
        out += body;
    }
    return out;
}

std::string then(std::string head, const std::string& tail) { return head += tail; }

// Frame header: precision 8, height, width, then `components` components of 3 bytes each.
std::string frame(int width, int height, int components = 3) {
    std::string body = {8, static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
                        static_cast<char>(width >> 8), static_cast<char>(width & 0xFF), static_cast<char>(components)};
    for (int c = 1; c <= components; ++c) body += {static_cast<char>(c), 0x11, 0};
    return body;
}

// A Huffman table whose 16 code counts claim 16 x 255 codes, far over the 256 a table holds.
std::string overfullHuffmanTable() {
    std::string body(1, '\x10');   // an AC table, number 0
    body += std::string(16, '\xFF');
    body += std::string(16 * 255, '\x01');
    return body;
}

TEST(PictureHeaders, JpegSizeComesFromTheFrameHeaderWhateverTheTablesBeforeIt) {
    const struct {
        const char* what;
        std::string bytes;
        int width, height;   // 0: unreadable
    } cases[] = {
        {"baseline", jpeg({{0xE0, "JFIF"}, {0xC0, frame(64, 48)}}), 64, 48},
        {"progressive, grey", jpeg({{0xC2, frame(7, 5, 1)}}), 7, 5},
        {"overfull Huffman table before the frame", jpeg({{0xC4, overfullHuffmanTable()}, {0xC0, frame(4, 3)}}), 4, 3},
        {"fill bytes before a marker", then("\xFF\xD8\xFF\xFF", jpeg({{0xC0, frame(9, 2)}}).substr(2)), 9, 2},
        {"fill bytes before the start of image", then("\xFF", jpeg({{0xC4, overfullHuffmanTable()}, {0xC0, frame(4, 3)}})), 0, 0},
        {"arithmetic coding", jpeg({{0xC9, frame(4, 3)}}), 0, 0},
        {"zero height", jpeg({{0xC0, frame(4, 0)}}), 0, 0},
        {"two components", jpeg({{0xC0, frame(4, 3, 2)}}), 0, 0},
        {"end of image before a frame", jpeg({{0xDB, std::string(65, '\0')}}) + "\xFF\xD9", 0, 0},
        {"cut inside a segment", jpeg({{0xC4, overfullHuffmanTable()}}).substr(0, 40), 0, 0},
        {"segment length below two", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), 0, 0},
    };
    qvtest::TraceCapture trace;
    qvtest::TempDir dir;
    qv::assets::setRoot(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("shot.jpg", c.bytes);
        qv::PictureCache cache;
        const qv::Picture* picture = cache.get("shot.jpg");
        if (c.width == 0) {
            EXPECT_EQ(picture, nullptr);
            continue;
        }
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
    }
    qv::assets::resetMissing();
}

TEST(ParticleDescriptionNumbers, ValuesFarOutOfRangeAreBoundedNotWrapped) {
    const std::string xml =
        "<plist version=\"1.0\"><dict>"
        "<key>maxParticles</key><real>1e300</real>"
        "<key>emitterType</key><real>7.9e88</real>"
        "<key>blendFuncSource</key><real>-4e20</real><key>blendFuncDestination</key><real>1e19</real>"
        "<key>speed</key><real>1e300</real><key>particleLifespan</key><real>-1e300</real>"
        "</dict></plist>";
    qv::ParticleConfig c;
    ASSERT_TRUE(qv::parseParticleConfig(xml, c));
    EXPECT_EQ(c.maxParticles, 100000) << "capped";
    EXPECT_NE(c.emitterType, 1) << "a huge type is not radial";
    EXPECT_FALSE(c.additive);
    EXPECT_TRUE(std::isfinite(c.speed));
    EXPECT_TRUE(std::isfinite(c.lifespan));
    qv::ParticleSystem system("huge.plist", c);
    for (int i = 0; i < 3; ++i) system.update(1.0 / 60);
    EXPECT_TRUE(system.particles().empty()) << "a negative life emits nothing";
}

}  // namespace
