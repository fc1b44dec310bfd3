// Trace: the JSON writer and the one sink. Integers are written as integers, other numbers in
// the shortest form that reads back exactly; NaN and infinities become null, never bad JSON.
#include "engine/trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace qv {

namespace {

TraceSink* gSink = nullptr;

// The shortest decimal that reads back as exactly `v`, written at `first`; returns its end.
// A C++ library without floating-point to_chars (the web build's) gets the shortest "%.*g"
// that reads back: the same value, though it may choose another of the equal-length forms.
template <class T>
char* writeShortest(char* first, char* last, T v) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, v).ptr;
#else
    int n = 0;
    for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
        n = std::snprintf(first, static_cast<size_t>(last - first), "%.*g", digits, static_cast<double>(v));
        if constexpr (std::is_same_v<T, float>) {
            if (std::strtof(first, nullptr) == v) break;
        } else if (std::strtod(first, nullptr) == v) {
            break;
        }
    }
    return first + n;
#endif
}

// Runs of characters that need no escape are appended whole (nearly all of every trace line).
void writeString(std::string& out, const std::string& s) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    size_t run = 0;   // start of the pending run
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != 0x7f && c != '"' && c != '\\') continue;   // UTF-8 passes through unchanged
        out.append(s, run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    out.append(s, run, s.size() - run);
    out += '"';
}

void writeDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[32];
    out.append(buf, writeShortest(buf, buf + sizeof buf, d));
}

}  // namespace

// A float keeps the decimal it was written as: 166.8f is traced as 166.8, not 166.8000030517578.
Json::Json(float f) {
    if (!std::isfinite(f)) {
        v_ = static_cast<double>(f);
        return;
    }
    char buf[32];
    *writeShortest(buf, buf + sizeof buf - 1, f) = '\0';
    v_ = std::strtod(buf, nullptr);
}

Json& Json::set(const std::string& key, Json value) {
    if (!std::holds_alternative<Object>(v_)) v_ = Object{};
    auto& obj = std::get<Object>(v_);
    for (auto& kv : obj)
        if (kv.first == key) {
            kv.second = std::move(value);
            return *this;
        }
    obj.emplace_back(key, std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    if (!std::holds_alternative<Array>(v_)) v_ = Array{};
    std::get<Array>(v_).push_back(std::move(value));
    return *this;
}

// One string for the whole value: nested values are written into it, not dumped and copied.
std::string Json::dump() const {
    std::string out;
    struct Writer {
        std::string& out;
        void operator()(std::nullptr_t) const { out += "null"; }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(int64_t i) const {
            char buf[24];
            out.append(buf, std::to_chars(buf, buf + sizeof buf, i).ptr);
        }
        void operator()(double d) const { writeDouble(out, d); }
        void operator()(const std::string& s) const { writeString(out, s); }
        void operator()(const Array& a) const {
            out += '[';
            for (size_t i = 0; i < a.size(); ++i) {
                if (i) out += ',';
                std::visit(*this, a[i].v_);
            }
            out += ']';
        }
        void operator()(const Object& o) const {
            out += '{';
            for (size_t i = 0; i < o.size(); ++i) {
                if (i) out += ',';
                writeString(out, o[i].first);
                out += ':';
                std::visit(*this, o[i].second.v_);
            }
            out += '}';
        }
    };
    std::visit(Writer{out}, v_);
    return out;
}

namespace trace {

void setSink(TraceSink* sink) { gSink = sink; }
bool active() { return gSink != nullptr; }
void emit(const std::string& ev, Json::Object fields) {
    if (gSink) gSink->event(ev, fields);
}

}  // namespace trace

}  // namespace qv
