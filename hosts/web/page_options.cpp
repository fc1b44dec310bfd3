// Page options: the address's query, percent-decoded, read name by name.
#include "hosts/web/page_options.h"

#include <cstdint>
#include <sstream>

#include "hosts/common/command_line.h"
#include "hosts/common/numbers.h"

namespace {

constexpr long long kMaxSpeed = 8;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%41" -> "A", "+" -> " "; a '%' without two hex digits stays as written.
std::string decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

PageOptions parsePageOptions(const std::string& query) {
    PageOptions o;
    std::istringstream pairs(query.starts_with("?") ? query.substr(1) : query);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        const std::string name = decode(pair.substr(0, eq));
        const std::string value = eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
        bool ok = true;
        double number = 0;
        long long whole = 0;
        if (name == "scale") {
            ok = hostcommon::readFraction(value, number);
            if (ok) o.androidScale = static_cast<float>(number);
        } else if (name == "seed") {
            ok = hostcommon::readWhole(value, 0, UINT32_MAX, whole);
            if (ok) o.seed = static_cast<unsigned>(whole);
        } else if (name == "speed") {
            ok = hostcommon::readWhole(value, 1, kMaxSpeed, whole);
            if (ok) o.speed = static_cast<int>(whole);
        } else if (name == "verbose") {
            o.verbose = value != "0" && value != "false";
        } else if (name == "missing") {
            o.androidMissing = hostcommon::splitCommas(value);
        }
        if (!ok) o.warnings.push_back("page option " + name + "=" + value + " does not read; ignored");
    }
    return o;
}
