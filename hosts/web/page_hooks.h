// What the page keeps from the engine's trace, and the answers behind window.quenvale (see
// browser.js): the running scene's class, the scene as the simulator dumps it, where a picture
// is shown, the frame count, the files reported missing, the input received, the canvas and its
// picture, and the particle system made from a file. Tests of the page drive it through these;
// nothing in the game depends on them.
#pragma once

#include <string>
#include <vector>

#include "engine/trace.h"

class BrowserStore;

namespace webhost {

class PageTrace final : public qv::TraceSink {
public:
    explicit PageTrace(BrowserStore& store) : store_(store) {}
    void event(const std::string& ev, const qv::Json::Object& fields) override;
    const std::vector<std::string>& missing() const { return missing_; }   // JSON strings
    // The latest input events as the game received them (JSON objects), taken once.
    std::vector<std::string> takeInputs();

private:
    static constexpr size_t kInputsKept = 64;
    BrowserStore& store_;
    std::vector<std::string> missing_;
    std::vector<std::string> inputs_;
};

void setHookTrace(PageTrace* trace);

}  // namespace webhost
