// Asset files: how the engine and the drawing read the files of the asset pack. An opener turns
// a path into an open AssetFile. The default opens regular files (engine/regular_file.h); a host
// may install its own, as the SDL host does: on a phone the pack is packed into the app, not a
// folder, and only SDL knows how to reach it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class FileStatus {
    Ok,
    Absent,       // no such file
    NotRegular,   // a FIFO, device, socket or folder
    TooLarge,     // more bytes than the caller takes
    Unreadable,   // open or read failed (permissions, I/O error)
};

const char* describe(FileStatus status);

// An open file: its size and reads at an offset.
class AssetFile {
public:
    virtual ~AssetFile() = default;
    virtual std::size_t size() const = 0;
    // Up to n bytes from offset into `into`: the count read (0 past the end), -1 when it failed.
    virtual std::ptrdiff_t readAt(std::size_t offset, char* into, std::size_t n) = 0;

    // The whole file; nothing, with *failure set, when it holds more than maxBytes (then nothing
    // is read) or a read fails. A file that shrinks meanwhile is read as it is.
    std::optional<std::string> readAll(std::size_t maxBytes, FileStatus* failure = nullptr);
};

// A file over bytes held elsewhere, for reading bytes already in memory the same way.
class MemoryAssetFile final : public AssetFile {
public:
    explicit MemoryAssetFile(std::string_view bytes) : bytes_(bytes) {}
    std::size_t size() const override { return bytes_.size(); }
    std::ptrdiff_t readAt(std::size_t offset, char* into, std::size_t n) override;

private:
    std::string_view bytes_;
};

struct OpenedAsset {
    std::unique_ptr<AssetFile> file;          // set when status is Ok
    FileStatus status = FileStatus::Absent;
    std::string why = describe(status);       // the status in words, for log lines
};

using AssetOpener = std::function<OpenedAsset(const std::string& path)>;

// Every later open goes through `opener`; an empty one brings back regular files.
void installAssetOpener(AssetOpener opener);
OpenedAsset openAsset(const std::string& path);
OpenedAsset openRegularAsset(const std::string& path);   // the default, for openers to build on

// The whole asset at path, or nothing (with *why) when it cannot be opened, is larger than
// maxBytes or a read fails.
std::optional<std::string> readAsset(const std::string& path, std::size_t maxBytes, std::string* why = nullptr);

}  // namespace qv
