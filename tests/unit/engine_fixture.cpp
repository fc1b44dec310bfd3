// Writes the engine tests' pictures once per process into a folder of its own.
#include "engine_fixture.h"

#include <filesystem>
#include <fstream>

#include "tests/unit/service_test_support.h"

namespace enginetest {

const std::string& testAssetFolder() {
    static qvtest::TempDir folder;   // removed when the test process ends
    static const std::string dir = [] {
        const std::filesystem::path d = folder.path();
        qvtest::writePng(d / "a.png", 40, 30);
        qvtest::writePng(d / "b.png", 20, 10);
        qvtest::writePng(d / "c.png", 8, 8);
        qvtest::writePng(d / "item.png", 100, 60);
        qvtest::writePng(d / "item_on.png", 100, 60);
        qvtest::writeJpg(d / "photo.jpg", 64, 48);
        std::ofstream(d / "broken.png") << "not a picture";
        return d.string();
    }();
    return dir;
}

}  // namespace enginetest
