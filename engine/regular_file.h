// Regular files: the one way the engine opens a file it did not write itself (assets, the store).
// Opening never blocks and follows no terminal: a FIFO, device, socket or folder in a file's
// place is refused after fstat, without reading a byte. Reads are bounded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace qv {

enum class FileStatus {
    Ok,
    Absent,       // no such file
    NotRegular,   // a FIFO, device, socket or folder
    TooLarge,     // more bytes than the caller takes
    Unreadable,   // open or read failed (permissions, I/O error): see error
};

// An open descriptor of a regular file, closed with the object.
class RegularFile {
public:
    RegularFile() = default;
    explicit RegularFile(const std::string& path);   // opens; check status()
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool ok() const { return status_ == FileStatus::Ok; }
    FileStatus status() const { return status_; }
    int error() const { return error_; }           // errno of an Unreadable file
    const char* why() const;                       // the status in words, for log lines
    int fd() const { return fd_; }                 // -1 unless ok()
    std::size_t size() const { return size_; }     // bytes, from fstat
    int release();                                 // hands over the descriptor (for fdopen)

    // The whole file; TooLarge (and nothing read) when it holds more than maxBytes.
    std::optional<std::string> readAll(std::size_t maxBytes);

private:
    int fd_ = -1;
    std::size_t size_ = 0;
    FileStatus status_ = FileStatus::Absent;
    int error_ = 0;
};

// The whole file at path, or nothing when it is absent, not a regular file, unreadable or
// larger than maxBytes.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

// Regular file or absent, without opening it: what a writer may replace. The status of a
// symbolic link is its target's.
FileStatus regularFileStatus(const std::string& path, int* error = nullptr);

const char* describe(FileStatus status);

}  // namespace qv
