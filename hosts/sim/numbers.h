// Number words of the command line and the script: decimal numbers, finite, nothing trailing.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace simhost {

inline bool parseNumber(std::string_view text, double& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);   // from_chars refuses a '+'
    if (text.empty()) return false;
    double value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// A number with no fraction ("3" or "3.0"), within [lo, hi].
inline bool parseWhole(std::string_view text, long long lo, long long hi, long long& out) {
    double value = 0;
    if (!parseNumber(text, value) || value != std::floor(value)) return false;
    if (value < static_cast<double>(lo) || value > static_cast<double>(hi)) return false;
    out = static_cast<long long>(value);
    return true;
}

}  // namespace simhost
