// Fuzz target: the store's file reader. Any bytes may be found in the store's file: they are
// read through the parser and through a real file, and whatever parses survives a round trip.
#include <cstdlib>
#include <map>
#include <string>

#include "engine/store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::map<std::string, int> values;
    const bool parsed = qv::Store::parse(bytes, values);
    if (!parsed && !values.empty()) abort();   // a garbled file reads as empty
    if (parsed) {
        std::map<std::string, int> again;
        if (!qv::Store::parse(qv::Store::serialize(values), again) || again != values) abort();
    }

    const std::string file = fuzz::scratchFolder("store") + "/game.store";
    fuzz::writeFile(file, data, size);
    qv::Store store;
    store.open(file);
    for (const auto& [key, value] : values)
        if (store.getInt(key) != value) abort();   // the file reads as the parser says
    if (!parsed && store.getInt("chack_lock_level") != 0) abort();
    return 0;
}
