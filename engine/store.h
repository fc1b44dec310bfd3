// Store: the persistent key-value store of integers, kept in one file.
// A key never written reads 0. flush() writes the whole store atomically (a new file written and
// synced, then renamed over the old one), so a crash at any moment leaves the old or the new
// store, never a damaged one. A missing, truncated or garbled file reads as empty (with a log
// line) and the next flush replaces it. A symbolic link is written through to its target; a
// path holding anything but a regular file (a FIFO, a device, a folder) is read as empty and
// never replaced: each flush fails with a log line and the values live in memory. Every set and flush writes a `store` trace event.
#pragma once

#include <map>
#include <string>

namespace qv {

class Store {
public:
    void open(const std::string& path);          // reads the file; "" keeps the store in memory only
    const std::string& path() const { return path_; }

    int getInt(const std::string& key) const;     // 0 when never written
    void setInt(const std::string& key, int value);
    bool flush();                                 // false (and a log line) when the file cannot be written

    // The file format, exposed for tests and fuzzing.
    static std::string serialize(const std::map<std::string, int>& values);
    static bool parse(const std::string& text, std::map<std::string, int>& out);   // false: garbled

    void reset();                                 // empty, in memory only

private:
    std::string path_;
    std::map<std::string, int> values_;
};

}  // namespace qv
