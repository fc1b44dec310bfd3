// The command-line reader: options by table, values as the next words or after '='.
#include "hosts/common/command_line.h"

#include <algorithm>

namespace hostcommon {

namespace {

// Reads the command line in one pass from left to right, looking each dashed word up in the host's
// table to learn how many values to take after it. The first word that does not fit stops the
// pass, and words read before it stay in the result beside the error.
const OptionRow* findRow(std::span<const OptionRow> table, const std::string& name) {
    for (const OptionRow& row : table)
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv, std::span<const OptionRow> table) {
    CommandLine out;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.size() < 2 || word.front() != '-') {
            out.words.push_back({"", {word}});
            continue;
        }
        // Without '=' eq is npos, and substr(0, npos) keeps the whole word as the name.
        const size_t eq = word.starts_with("--") ? word.find('=') : std::string::npos;
        const std::string name = word.substr(0, eq);
        const OptionRow* row = findRow(table, name);
        if (!row) {
            out.error = "unknown option " + name;
            return out;
        }
        OptionWord option{name, {}};
        if (eq != std::string::npos) {
            if (row->values != 1) {
                out.error = name + (row->values == 0 ? " takes no value" : " needs its values as separate words");
                return out;
            }
            option.values.push_back(word.substr(eq + 1));
        } else {
            // The last value sits at i + values: with argc 5 and a three-value option at 2, index
            // 5 is past the end.
            if (i + row->values >= argc) {
                out.error = name + " needs a value";
                return out;
            }
            // Values are taken even when they start with '-', so "-5" can be one.
            for (int v = 0; v < row->values; ++v) option.values.emplace_back(argv[++i]);
        }
        out.words.push_back(std::move(option));
    }
    return out;
}

std::set<std::string> splitCommas(const std::string& list) {
    std::set<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        // After the last comma the piece runs to list.size(), and start then passes the size and
        // ends the loop.
        const size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) out.insert(list.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

}  // namespace hostcommon
