// Page options: the address's query, percent-decoded, read name by name.
#include "hosts/web/page_options.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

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

bool readFloat(const std::string& s, float& out) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool readUnsigned(const std::string& s, unsigned& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 9) return false;
    out = static_cast<unsigned>(std::strtoul(s.c_str(), nullptr, 10));
    return true;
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
        if (name == "scale") {
            ok = readFloat(value, o.androidScale);
        } else if (name == "seed") {
            ok = readUnsigned(value, o.seed);
        } else if (name == "speed") {
            unsigned speed = 0;
            ok = readUnsigned(value, speed) && speed >= 1 && speed <= 8;
            if (ok) o.speed = static_cast<int>(speed);
        } else if (name == "verbose") {
            o.verbose = value != "0" && value != "false";
        } else if (name == "missing") {
            std::istringstream methods(value);
            for (std::string m; std::getline(methods, m, ',');)
                if (!m.empty()) o.androidMissing.insert(m);
        }
        if (!ok) o.warnings.push_back("page option " + name + "=" + value + " does not read; ignored");
    }
    return o;
}
