// The simulator's command line. Options take their value as the next word or after '='.
#include "hosts/sim/sim_options.h"

#include <string_view>
#include <vector>

#include "hosts/sim/numbers.h"

namespace simhost {

namespace {

std::set<std::string> splitCommas(const std::string& list) {
    std::set<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) out.insert(list.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// Applies one option with its value; returns an error text, empty when it is good.
std::string applyOption(SimOptions& o, const std::string& name, const std::string& value) {
    if (value.empty() && name != "--android-missing") return name + " needs a non-empty value";
    if (name == "--trace") o.trace = value;
    else if (name == "--store") o.store = value;
    else if (name == "--assets") o.assets = value;
    else if (name == "--android-missing") o.androidMissing = splitCommas(value);
    else if (name == "--seed") {
        long long seed = 0;
        if (!parseWhole(value, 0, UINT32_MAX, seed)) return "--seed needs a whole number 0..4294967295, not '" + value + "'";
        o.seed = static_cast<uint32_t>(seed);
    } else if (name == "--android-scale") {
        double scale = 0;
        if (!parseNumber(value, scale)) return "--android-scale needs a number, not '" + value + "'";
        o.androidScale = static_cast<float>(scale);
    } else {
        return "unknown option " + name;
    }
    return {};
}

OptionsResult bad(std::string why) {
    OptionsResult r;
    r.error = std::move(why);
    return r;
}

bool takesValue(const std::string& name) {
    static const std::vector<std::string> kValued = {"--trace", "--store", "--assets", "--seed",
                                                     "--android-scale", "--android-missing"};
    for (const std::string& v : kValued)
        if (v == name) return true;
    return false;
}

}  // namespace

OptionsResult parseSimOptions(int argc, const char* const* argv) {
    SimOptions o;
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "-h" || word == "--help") {
            o.help = true;
            continue;
        }
        if (word == "--no-log") {
            o.noLog = true;
            continue;
        }
        if (word.size() > 2 && word.starts_with("--")) {
            const size_t eq = word.find('=');
            const std::string name = word.substr(0, eq);
            if (!takesValue(name)) return bad("unknown option " + name);
            std::string value;
            if (eq != std::string::npos) {
                value = word.substr(eq + 1);
            } else {
                if (i + 1 >= argc) return bad(name + " needs a value");
                value = argv[++i];
            }
            if (std::string err = applyOption(o, name, value); !err.empty()) return bad(err);
            continue;
        }
        if (word.size() > 1 && word.front() == '-') return bad("unknown option " + word);
        if (haveScript) return bad("more than one script: '" + o.script + "' and '" + word + "'");
        o.script = word;
        haveScript = true;
    }
    OptionsResult good;
    good.options = o;
    return good;
}

const char* simUsage() {
    return "usage: quenvale-sim [options] [SCRIPT]        SCRIPT: a file, or - or nothing for standard input\n"
           "  --trace FILE          write the trace there (default: standard output)\n"
           "  --store FILE          the persistent store's file (default: a new empty store for this run)\n"
           "  --assets DIR          the asset folder (default: the placeholder pack built with the project)\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --android-scale F     what the Android side answers to getScaleLevel (default 1.0)\n"
           "  --android-missing M   comma-separated activity methods that the Android side lacks\n"
           "  --no-log              leave debug log lines out of the trace\n";
}

}  // namespace simhost
