// Label: text measured from the font in the asset folder; a missing or broken font gives a
// 0 x 0 label that keeps its text, and a `missing` event.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "service_test_support.h"

namespace {

constexpr const char* kFreeFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The copied font goes by this name, so the sizes measured are those of DejaVu Sans.
constexpr const char* kGameFont = "Marker Felt.ttf";

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        qv::resetEngine();
        // Throws if the font isn't installed, which fails the test here rather than in a later
        // measurement.
        std::filesystem::copy_file(kFreeFont, dir.file(kGameFont));
        dir.write("broken.ttf", "this is not a font");
        const std::string font = dir.read(kGameFont);
        dir.write("cut-1000.ttf", font.substr(0, 1000));
        dir.write("cut-half.ttf", font.substr(0, font.size() / 2));
        // 100 bytes hold the 12 byte header and five and a half table entries of 16 bytes.
        dir.write("cut-directory.ttf", font.substr(0, 100));   // inside the table directory
        qv::assets::setRoot(dir.path());
    }
    qvtest::TempDir dir;
    qvtest::TraceCapture trace;
};

TEST_F(LabelTest, MeasuresTextFromTheFont) {
    auto title = qv::Label::create("Rate This Game", kGameFont, 40);
    const qv::Size size = title->contentSize();
    // Loose bounds, enough to tell a real measurement from 0 or from a wrong scale.
    EXPECT_GT(size.width, 200);
    EXPECT_LT(size.width, 400);
    EXPECT_GE(size.height, 40);   // ascent + descent of an em of 40
    EXPECT_LT(size.height, 56);
    EXPECT_EQ(title->fontPath(), dir.file(kGameFont));

    auto twice = qv::Label::create("Rate This Game", kGameFont, 80);
    // Width grows in step with the font size; the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(twice->contentSize().width, 2 * size.width, 2);

    title->setText("Rate This Game, please");
    EXPECT_GT(title->contentSize().width, size.width);
    // For text that isn't empty the height comes from the font and not from the letters, so only
    // the width changes.
    EXPECT_EQ(title->contentSize().height, size.height);
    title->setText("");
    // Empty text also gives 0 x 0, but the font is fine, so no `missing` event may follow.
    EXPECT_EQ(title->contentSize(), (qv::Size{0, 0}));
    EXPECT_TRUE(trace.all("missing").empty());
}

TEST_F(LabelTest, MissingOrBrokenFontGivesAnEmptyLabelThatKeepsItsText) {
    for (const char* font : {"Absent Font.ttf", "broken.ttf", "cut-1000.ttf", "cut-half.ttf", "cut-directory.ttf"}) {
        SCOPED_TRACE(font);
        trace.clear();
        auto label = qv::Label::create("To Unlock This View", font, 40);
        EXPECT_EQ(label->contentSize(), (qv::Size{0, 0}));
        EXPECT_EQ(label->text(), "To Unlock This View");
        // An empty path is how a label without a usable font can be told from one whose text is
        // empty.
        EXPECT_TRUE(label->fontPath().empty());
        const auto missing = trace.all("missing");
        ASSERT_EQ(missing.size(), 1u);
        EXPECT_EQ(missing[0]["file"], font);
        EXPECT_EQ(trace.logsStartingWith(std::string("FONT: [") + font + "]").size(), 1u);
    }
}

}  // namespace
