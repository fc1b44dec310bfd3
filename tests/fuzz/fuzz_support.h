// What the fuzz targets that read real files share: a private scratch folder, made once per
// process, and writing an input into a file there. Any failure of the machine itself aborts.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzz {

// /tmp/quenvale-fuzz-<what>-XXXXXX, made at the first call.
inline const std::string& scratchFolder(const char* what) {
    static const std::string folder = [what] {
        std::string pattern = std::string("/tmp/quenvale-fuzz-") + what + "-XXXXXX";
        if (!mkdtemp(pattern.data())) abort();
        return pattern;
    }();
    return folder;
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) abort();
    std::fclose(f);
}

}  // namespace fuzz
