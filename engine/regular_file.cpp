// Regular files opened without blocking. O_NONBLOCK makes opening a FIFO with no writer return at
// once (and a FIFO's read would return nothing); fstat then refuses it anyway. Reading a regular
// file is not affected by O_NONBLOCK. O_NOCTTY: a terminal device never becomes ours.
#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace qv {

RegularFile::RegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error_ = errno;
        status_ = error_ == ENOENT ? FileStatus::Absent : FileStatus::Unreadable;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = errno;
        status_ = FileStatus::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        status_ = FileStatus::NotRegular;
    } else {
        fd_ = fd;
        size_ = static_cast<std::size_t>(st.st_size);
        status_ = FileStatus::Ok;
        return;
    }
    ::close(fd);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

RegularFile::RegularFile(RegularFile&& other) noexcept { *this = std::move(other); }

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this == &other) return *this;
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    status_ = other.status_;
    error_ = other.error_;
    return *this;
}

int RegularFile::release() { return std::exchange(fd_, -1); }

const char* RegularFile::why() const {
    return status_ == FileStatus::Unreadable && error_ ? std::strerror(error_) : describe(status_);
}

std::optional<std::string> RegularFile::readAll(std::size_t maxBytes) {
    if (!ok()) return std::nullopt;
    if (size_ > maxBytes) {
        status_ = FileStatus::TooLarge;
        return std::nullopt;
    }
    // The size from fstat bounds the read: a file growing meanwhile is read as it was.
    std::string bytes(size_, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = errno;
            status_ = FileStatus::Unreadable;
            return std::nullopt;
        }
        if (n == 0) break;   // shrunk meanwhile
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes) {
    return RegularFile(path).readAll(maxBytes);
}

FileStatus regularFileStatus(const std::string& path, int* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (error) *error = errno;
        return errno == ENOENT ? FileStatus::Absent : FileStatus::Unreadable;
    }
    return S_ISREG(st.st_mode) ? FileStatus::Ok : FileStatus::NotRegular;
}

const char* describe(FileStatus status) {
    switch (status) {
    case FileStatus::Ok: return "a regular file";
    case FileStatus::Absent: return "not found";
    case FileStatus::NotRegular: return "not a regular file";
    case FileStatus::TooLarge: return "file too large";
    case FileStatus::Unreadable: return "unreadable";
    }
    return "unreadable";
}

}  // namespace qv
