// Real PNG and JPEG files for the tests, written with stb_image_write.
#include <vector>

#include "tests/unit/service_test_support.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace qvtest {

void writePng(const std::filesystem::path& file, int w, int h) {
    // The cast comes first, so the whole product is computed in size_t rather than int; a 2x3
    // picture takes 2 * 3 * 4 = 24 bytes, alpha included.
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4, 200);
    // The last argument is the row stride in bytes, w * 4 for rows without padding.
    stbi_write_png(file.string().c_str(), w, h, 4, px.data(), w * 4);
}

void writeJpg(const std::filesystem::path& file, int w, int h) {
    // Three bytes a pixel, as no alpha is written.
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 3, 90);
    stbi_write_jpg(file.string().c_str(), w, h, 3, px.data(), 80);
}

}  // namespace qvtest
