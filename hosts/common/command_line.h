// The command-line reader of every host: walks the words against a table of options and hands
// back each option with its values, and the other words (operands) in order. "--name value"
// and, for an option of one value, "--name=value" both work. It knows no option's meaning and
// reads no numbers: the host applies each value with the readers of hosts/common/numbers.h.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

namespace hostcommon {

struct OptionRow {
    const char* name;    // "--seed", or a short alias such as "-h"
    int values = 0;      // words that follow it: 0 for a flag
};

struct OptionWord {
    std::string name;                 // the option's name; "" for an operand
    std::vector<std::string> values;  // its values, or the operand itself
};

struct CommandLine {
    std::vector<OptionWord> words;    // in the order given
    std::string error;                // why the words do not read; "" when they do
    bool ok() const { return error.empty(); }
};

// A word starting with '-' that names no row is refused ("unknown option X"), as is a missing
// value ("X needs a value") and a flag written with '=' ("X takes no value"). "-" is an operand.
CommandLine readCommandLine(int argc, const char* const* argv, std::span<const OptionRow> table);

// "a,b,,c" -> {"a", "b", "c"}: a list value such as the Android methods that are missing.
std::set<std::string> splitCommas(const std::string& list);

}  // namespace hostcommon
