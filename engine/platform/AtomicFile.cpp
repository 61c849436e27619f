#include "engine/platform/AtomicFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

// Closes the descriptor and, unless released, removes the temporary file it was writing.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::string pathTemplate) : path_(std::move(pathTemplate)) {
        fd_ = ::mkstemp(path_.data());
        created_ = fd_ >= 0;
    }
    ~TemporaryFile() {
        Close();
        if (created_ && !released_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }
    bool Close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }
    void Release() { released_ = true; }

  private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool released_ = false;
};

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename itself lives in the folder's entry; without this a power loss can forget it.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view content, Sync sync) {
    const std::filesystem::path folder = target.parent_path();
    TemporaryFile temporary(target.string() + ".tmp-XXXXXX");
    if (!temporary.IsOpen()) {
        Log::Error(fmt::format("AtomicFile: cannot create a temporary file beside {}: {}", target.string(),
                               std::strerror(errno)));
        return false;
    }
    if (!WriteAll(temporary.Descriptor(), content) ||
        (sync == Sync::ToDisk && ::fsync(temporary.Descriptor()) != 0) || !temporary.Close()) {
        Log::Error(fmt::format("AtomicFile: writing {} failed: {}", temporary.Path(), std::strerror(errno)));
        return false;
    }
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
        Log::Error(fmt::format("AtomicFile: cannot replace {}: {}", target.string(), std::strerror(errno)));
        return false;
    }
    temporary.Release();
    if (sync == Sync::ToDisk) SyncFolder(folder);
    return true;
}

}  // namespace engine
