// Fuzz target: the store's file reader. Any bytes may be found in the store's file: they are
// read through the parser and through a real file, and whatever parses survives a round trip.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "engine/store.h"

namespace {

const std::string& storeFile() {
    static const std::string file = [] {
        char pattern[] = "/tmp/quenvale-fuzz-store-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) abort();
        return std::string(made) + "/game.store";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::map<std::string, int> values;
    const bool parsed = qv::Store::parse(bytes, values);
    if (!parsed && !values.empty()) abort();   // a garbled file reads as empty
    if (parsed) {
        std::map<std::string, int> again;
        if (!qv::Store::parse(qv::Store::serialize(values), again) || again != values) abort();
    }

    FILE* f = std::fopen(storeFile().c_str(), "wb");
    if (!f) abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) abort();
    std::fclose(f);
    qv::Store store;
    store.open(storeFile());
    for (const auto& [key, value] : values)
        if (store.getInt(key) != value) abort();   // the file reads as the parser says
    if (!parsed && store.getInt("chack_lock_level") != 0) abort();
    return 0;
}
