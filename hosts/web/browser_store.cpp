// BrowserStore: local storage <-> the store's file.
#include "hosts/web/browser_store.h"

#include <sys/stat.h>

#include "engine/engine.h"
#include "hosts/web/browser.h"

void BrowserStore::open(const std::string& path, const std::string& item) {
    path_ = path;
    item_ = item;
    const size_t slash = path.rfind('/');
    // Makes one folder level, "/store" for "/store/x"; a path directly under the root needs none.
    // The result is ignored.
    if (slash != std::string::npos && slash > 0) ::mkdir(path.substr(0, slash).c_str(), 0755);
    qvjs_storageLoad(item_.c_str(), path_.c_str());
    qv::store().open(path_);
}

// Clears the flag before saving, so a failed save is tried again after the next flush, not every
// frame.
void BrowserStore::sync() {
    if (!flushed_) return;
    flushed_ = false;
    if (!qvjs_storageSave(item_.c_str(), path_.c_str()))
        qv::logPrint(qv::LogPriority::Warn, "web", "STORE: [%s] not kept in local storage; it lasts until the page closes",
                     item_.c_str());
}
