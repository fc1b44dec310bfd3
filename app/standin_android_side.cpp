// The stand-in Android side: every method exists except the ones the host names as missing;
// getScaleLevel answers the host's value. Each call writes one `bridge` trace event.
#include "app/standin_android_side.h"

#include "engine/trace.h"

namespace {

qv::Json::Object bridgeEvent(const char* method, const char* signature, bool found) {
    return {{"method", method}, {"sig", signature}, {"found", found}};
}

}  // namespace

bool StandInAndroidSide::callVoid(const char*, const char* method, const char* signature) {
    const bool found = !missing_.contains(method);
    qv::trace::emit("bridge", bridgeEvent(method, signature, found));
    if (found && watcher_) watcher_(method);
    return found;
}

bool StandInAndroidSide::callFloat(const char*, const char* method, const char* signature, float& result) {
    const bool found = !missing_.contains(method);
    qv::Json::Object event = bridgeEvent(method, signature, found);
    if (found) {
        result = scale_;   // the only float method the activity has
        event.emplace_back("result", result);
    }
    qv::trace::emit("bridge", std::move(event));
    return found;
}
