// BrowserStore: the persistent store's file lives in the page's memory file system and is kept
// in the browser's local storage between visits: copied into the file before the store opens,
// and copied back after every frame in which the store was flushed (the flush itself replaces
// the file atomically, and local storage replaces its item whole).
// Where local storage is switched off or full, the game goes on with the store in memory.
#pragma once

#include <string>

class BrowserStore {
public:
    void open(const std::string& path, const std::string& item);   // then the engine's store reads the file
    void noteFlush() { flushed_ = true; }                          // the store was flushed this frame
    void sync();                                                   // after a frame

private:
    std::string path_;
    std::string item_;    // local storage key
    bool flushed_ = false;
};
