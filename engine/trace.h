// Trace: the engine's record of what happened, one event at a time.
// The engine and the game call emit(); a host installs a sink (the simulator writes JSON Lines,
// adding the frame number and the game time). Without a sink, emit() does nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

// A small JSON value, enough to write events and dumps (keys keep their insertion order).
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;                                  // null
    Json(std::nullptr_t) {}
    Json(bool b) : v_(b) {}
    Json(int i) : v_(static_cast<int64_t>(i)) {}
    Json(long i) : v_(static_cast<int64_t>(i)) {}
    Json(long long i) : v_(static_cast<int64_t>(i)) {}
    Json(unsigned i) : v_(static_cast<int64_t>(i)) {}
    Json(double d) : v_(d) {}
    Json(float f);                                     // kept as its shortest decimal (166.8f -> 166.8)
    Json(const char* s) : v_(std::string(s)) {}
    Json(std::string s) : v_(std::move(s)) {}
    Json(Array a) : v_(std::move(a)) {}
    Json(Object o) : v_(std::move(o)) {}

    static Json object() { return Json(Object{}); }
    static Json array() { return Json(Array{}); }
    Json& set(const std::string& key, Json value);    // on an object: appends or replaces
    Json& push(Json value);                           // on an array
    std::string dump() const;                          // compact JSON text
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(v_); }

private:
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> v_{nullptr};
};

class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void event(const std::string& ev, const Json::Object& fields) = 0;
};

namespace trace {
void setSink(TraceSink* sink);    // not owned; null: events are dropped
bool active();                    // a sink is installed
void emit(const std::string& ev, Json::Object fields = {});
}  // namespace trace

}  // namespace qv
