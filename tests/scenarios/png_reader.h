// Reads a PNG into RGBA pixels, for tests that look at screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // rows from the top
    bool empty() const { return rgba.empty(); }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Image readPng(const std::string& file);   // empty when unreadable

}  // namespace sim
