// Store: integers by key in one text file, replaced atomically on every flush.
// File format (all lines end in '\n'):
//   quenvale-store 1
//   <key> <value>             one per key, sorted; key escaped (\\ and \n), value a decimal int
//   checksum <16 hex digits>  FNV-1a 64 of every byte before this line
// Anything else (empty, truncated, a changed byte, a repeated key) is garbled and reads as empty.

#include "engine/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/log.h"
#include "engine/regular_file.h"
#include "engine/trace.h"

namespace qv {

//----------------------------------------------------------------------------------
// Defines and Macros
//----------------------------------------------------------------------------------
namespace {

constexpr std::string_view kHeader = "quenvale-store 1\n";
constexpr std::string_view kChecksumPrefix = "checksum ";
constexpr size_t kChecksumDigits = 16;
constexpr size_t kMaxFileBytes = 1 << 20;   // a store of a few keys; anything larger is not ours
constexpr const char* kLogTag = "engine";

//----------------------------------------------------------------------------------
// Module Internal Functions Definition
//----------------------------------------------------------------------------------
uint64_t fnv1a(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string hex16(uint64_t v) {
    char buf[kChecksumDigits + 1];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string escapeKey(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

bool unescapeKey(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        if (s[i] == '\\') out += '\\';
        else if (s[i] == 'n') out += '\n';
        else return false;
    }
    return true;
}

// "<key> <value>": the value follows the last blank, so keys may hold blanks unescaped.
bool parseEntry(std::string_view line, std::map<std::string, int>& out) {
    const size_t blank = line.rfind(' ');
    if (blank == std::string_view::npos) return false;
    const std::string_view digits = line.substr(blank + 1);
    int value = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (err != std::errc{} || end != digits.data() + digits.size() || digits.empty() || digits[0] == '+') return false;
    std::string key;
    if (!unescapeKey(line.substr(0, blank), key)) return false;
    return out.emplace(std::move(key), value).second;   // a repeated key is garbled
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is only durable once the directory entry is on disk too. Some file systems
// cannot sync a directory (EINVAL): nothing more can be done there, so that counts as done.
bool syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

// Where a flush writes: the store's path, or the file that the symbolic links at it lead to (so
// the link stays and its target gets the new store). `refusal` says why nothing may be written
// there: the place holds something other than a regular file, which a rename would replace.
struct Destination {
    std::string path;
    const char* refusal = nullptr;
};

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

Destination destinationOf(const std::string& path) {
    constexpr int kMaxLinks = 40;   // as the kernel follows them
    std::string at = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) return {at};   // absent: created there (or the create fails)
        if (S_ISREG(st.st_mode)) return {at};
        if (!S_ISLNK(st.st_mode)) return {at, kindOf(st.st_mode)};
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size()) return {at, "a symbolic link that cannot be read"};
        target.resize(static_cast<size_t>(n));
        at = target.starts_with('/') ? target : directoryOf(at) + "/" + target;
    }
    return {at, "a loop of symbolic links"};
}

}  // namespace

//----------------------------------------------------------------------------------
// File format
//----------------------------------------------------------------------------------
std::string Store::serialize(const std::map<std::string, int>& values) {
    std::string text(kHeader);
    for (const auto& [key, value] : values) text += escapeKey(key) + ' ' + std::to_string(value) + '\n';
    text += std::string(kChecksumPrefix) + hex16(fnv1a(text)) + '\n';
    return text;
}

bool Store::parse(const std::string& text, std::map<std::string, int>& out) {
    out.clear();
    const std::string_view all(text);
    // The checksum line is the last line: find where it starts.
    if (all.size() < kHeader.size() || !all.ends_with('\n')) return false;
    const size_t lastStart = all.rfind('\n', all.size() - 2);
    if (lastStart == std::string_view::npos) return false;
    const std::string_view body = all.substr(0, lastStart + 1);
    const std::string_view last = all.substr(lastStart + 1, all.size() - lastStart - 2);
    if (!body.starts_with(kHeader) || last != std::string(kChecksumPrefix) + hex16(fnv1a(body))) return false;

    std::map<std::string, int> values;
    for (size_t pos = kHeader.size(); pos < body.size();) {
        const size_t nl = body.find('\n', pos);
        if (!parseEntry(body.substr(pos, nl - pos), values)) return false;
        pos = nl + 1;
    }
    out = std::move(values);
    return true;
}

//----------------------------------------------------------------------------------
// Store
//----------------------------------------------------------------------------------
void Store::open(const std::string& path) {
    path_ = path;
    values_.clear();
    if (path.empty()) return;
    // Opened without blocking: a pipe or device in the store's place must not hold the game at launch.
    RegularFile file(path);
    if (file.status() == FileStatus::Absent) return;   // first run: the first flush creates it
    const std::optional<std::string> read = file.readAll(kMaxFileBytes);
    if (!read) {
        logPrint(LogPriority::Warn, kLogTag, "STORE: [%s] unreadable (%s), starting empty", path.c_str(), file.why());
        return;
    }
    const std::string& text = *read;
    if (text.empty())
        logPrint(LogPriority::Warn, kLogTag, "STORE: [%s] empty file, starting empty", path.c_str());
    else if (!parse(text, values_))
        logPrint(LogPriority::Warn, kLogTag, "STORE: [%s] garbled or truncated, starting empty", path.c_str());
}

int Store::getInt(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void Store::setInt(const std::string& key, int value) {
    values_[key] = value;
    trace::emit("store", {{"op", "set"}, {"key", key}, {"value", value}});
}

// A new file beside the old one, synced, then renamed over it: a crash at any moment leaves
// either the old file or the new one. The temporary name is per process, so two processes
// flushing the same store never write into one temporary file. Through a symbolic link the
// link's target is replaced the same way, beside it; a FIFO, device or folder is never replaced.
bool Store::flush() {
    trace::emit("store", {{"op", "flush"}});
    if (path_.empty()) return true;
    const Destination to = destinationOf(path_);
    if (to.refusal) {
        logPrint(LogPriority::Error, kLogTag, "STORE: [%s] flush refused: %s is %s, left as it is", path_.c_str(),
                 to.path.c_str(), to.refusal);
        return false;
    }
    const std::string tmp = to.path + ".tmp." + std::to_string(::getpid());
    auto fail = [&](const char* step) {
        const int err = errno;
        ::unlink(tmp.c_str());
        logPrint(LogPriority::Error, kLogTag, "STORE: [%s] flush failed: %s (%s)", path_.c_str(), step,
                 std::strerror(err));
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create");
    if (!writeAll(fd, serialize(values_))) {
        ::close(fd);
        return fail("write");
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("sync");
    }
    if (::close(fd) != 0) return fail("close");
    if (::rename(tmp.c_str(), to.path.c_str()) != 0) return fail("rename");
    if (!syncDirectory(directoryOf(to.path))) return fail("sync folder");
    return true;
}

void Store::reset() {
    path_.clear();
    values_.clear();
}

}  // namespace qv
