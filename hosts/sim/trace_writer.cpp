// The simulator's trace sink. The frame number and time come from the director at the moment
// of the event, so an event written between frames belongs to the last frame that ran.
#include "hosts/sim/trace_writer.h"

#include "engine/director.h"
#include "engine/engine.h"

namespace simhost {

void JsonLinesTrace::event(const std::string& ev, const qv::Json::Object& fields) {
    if (dropLog_ && ev == "log") return;
    qv::Json::Object line;
    line.reserve(fields.size() + 3);
    line.emplace_back("f", qv::director().frameCount());
    line.emplace_back("t", qv::director().time());
    line.emplace_back("ev", ev);
    line.insert(line.end(), fields.begin(), fields.end());
    std::string text = qv::Json(std::move(line)).dump();
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), out_);
}

}  // namespace simhost
