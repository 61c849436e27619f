/*
 * Replaces a file's whole content by renaming a finished temporary over it, and clears away
 * temporaries that were never renamed. Write runs Replace, whose returned text is the outcome:
 * empty when the new content is in place, otherwise the step that failed and why. That outcome
 * goes to one table of failing targets, shared by the whole process and guarded by a mutex, which
 * decides what gets logged. The two halves meet in the temporary's name: Replace builds it and
 * IsTemporaryOf recognises it from the same constants.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;  // what mkstemp puts in place of its XXXXXX

// For the target "save.json", "save.json.tmp-a1B2c3" passes; "save.json.bak.tmp-a1B2c3" does not,
// since ".bak" stands where the mark must follow.
bool IsTemporaryOf(std::string_view name, std::string_view target) {
    if (!name.starts_with(target)) return false;
    name.remove_prefix(target.size());
    if (!name.starts_with(kTemporaryMark)) return false;
    name.remove_prefix(kTemporaryMark.size());
    return name.size() == kTemporaryLetters &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Closes the descriptor and, unless released, removes the temporary file it was writing.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::string pathTemplate) : path_(std::move(pathTemplate)) {
        // mkstemp fills in the letters in place, so path_ holds the real name from here on.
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
        // Forgotten even when close fails, so the destructor cannot close the number again after
        // another file has been given it.
        fd_ = -1;
        return ok;
    }
    void Release() { released_ = true; }

  private:
    std::string path_;
    int fd_ = -1;
    // Kept apart from fd_, which is -1 again after Close, when the file may still have to be
    // removed.
    bool created_ = false;
    bool released_ = false;
};

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        // One write may take only part of the text; the loop offers the rest again.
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
    // Not reported as a failure: the new content already stands under the target's name.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The targets whose last write failed, with the failures since the one that was logged.
class FailingTargets {
  public:
    void Failed(const std::filesystem::path& target, std::string_view failureLine, std::string_view reason) {
        std::lock_guard lock(mutex_);
        // `first` is true only for the failure that starts a run. The count includes that one:
        // three failed writes and then a good one give one error line and later "after 3 failed
        // writes".
        const auto [failing, first] = failures_.try_emplace(target.string(), std::uint64_t{0});
        ++failing->second;
        if (!first) return;
        Log::Error(fmt::format("{} ({}); while it keeps failing, the failures are counted, not logged",
                               failureLine.empty() ? "AtomicFile: a file could not be written" : failureLine,
                               reason));
    }
    void Written(const std::filesystem::path& target) {
        std::lock_guard lock(mutex_);
        const auto failing = failures_.find(target.string());
        if (failing == failures_.end()) return;
        Log::Info(fmt::format("AtomicFile: {} is written again, after {} failed {}", target.string(),
                              failing->second, failing->second == 1 ? "write" : "writes"));
        // With the entry gone, the next failure starts a new run and is logged again.
        failures_.erase(failing);
    }

  private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::uint64_t> failures_;
};

FailingTargets& Failing() {
    static FailingTargets failing;
    return failing;
}

// Empty when the content is in place, else why not.
std::string Replace(const std::filesystem::path& target, std::string_view content, AtomicFile::Sync sync) {
    // Made beside the target because a rename cannot cross file systems.
    TemporaryFile temporary(target.string() + std::string(kTemporaryMark) +
                            std::string(kTemporaryLetters, 'X'));
    if (!temporary.IsOpen())
        return fmt::format("cannot create a temporary file beside {}: {}", target.string(),
                           std::strerror(errno));
    // The flush comes before the rename, or a power loss could keep the new name without its
    // content. Close is checked as well, since some file systems report a failed write only there.
    // On an early return the destructor removes the temporary.
    if (!WriteAll(temporary.Descriptor(), content) ||
        (sync == AtomicFile::Sync::ToDisk && ::fsync(temporary.Descriptor()) != 0) || !temporary.Close()) {
        return fmt::format("writing {} failed: {}", temporary.Path(), std::strerror(errno));
    }
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0)
        return fmt::format("cannot replace {}: {}", target.string(), std::strerror(errno));
    // The temporary's name no longer exists; without this the destructor would unlink whatever
    // file had taken it since.
    temporary.Release();
    if (sync == AtomicFile::Sync::ToDisk) SyncFolder(target.parent_path());
    return {};
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view content, Sync sync,
                       std::string_view failureLine) {
    const std::string problem = Replace(target, content, sync);
    if (!problem.empty()) {
        Failing().Failed(target, failureLine, problem);
        return false;
    }
    Failing().Written(target);
    return true;
}

// Temporaries are told by name alone, so one still being written matches too: call this while no
// write of the target is running.
int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(target.parent_path().empty() ? "." : target.parent_path(),
                                                error);
    if (error) return 0;
    int removed = 0;
    for (const auto& entry : entries) {
        if (!IsTemporaryOf(entry.path().filename().string(), name)) continue;
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (!std::filesystem::remove(entry.path(), error)) continue;
        Log::Info(
            fmt::format("AtomicFile: removed {}, left by a write that was cut short", entry.path().string()));
        ++removed;
    }
    return removed;
}

}  // namespace engine
