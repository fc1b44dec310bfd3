// PageFiles: the hand-over frame from the first part's note, and the wait for the rest.
#include "hosts/web/page_files.h"

#include "hosts/web/browser.h"
#include "hosts/web/first_part_note.h"

namespace webhost {

namespace {
constexpr const char* kRestUrl = "index-rest.data";   // beside the page; its index in .json
constexpr const char* kRestFolder = "/assets";
}  // namespace

void PageFiles::start(const std::string& notePath) {
    handOver_ = readHandOverFrame(notePath);
    qvjs_fetchRest(kRestUrl, kRestFolder);
}

bool PageFiles::mayRun(long long frame) const { return frame < handOver_ || restIn(); }

bool PageFiles::restIn() const { return qvjs_restState() > 0; }

void PageFiles::showHeld(bool held) {
    if (!held && !shownHeld_) return;
    shownHeld_ = held;
    qvjs_showWaiting(held);
}

}  // namespace webhost
