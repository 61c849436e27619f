/*
 * Reads whole files up to a size limit, appends text to files and moves files aside under names
 * not yet taken. Reading and appending both open through OpenRegular, which lets only regular
 * files pass and hands over a descriptor that the caller must close, here by wrapping it in
 * Descriptor. The system helpers leave their reason in errno, which is turned into the problem
 * text before another call can change it. Appending hands over to AtomicFile when the path turns
 * out to be a link.
 */
#include "engine/platform/DataFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

constexpr int kMostKeptCopies = 100;

// Closes the descriptor when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string ErrorText() {
    return std::strerror(errno);
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Non-blocking, so that opening a FIFO returns at once; the file type is checked before any read.
int OpenRegular(const std::filesystem::path& file, int flags, std::string& problem, bool* missing = nullptr) {
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // ENOTDIR means that a part of the path above the file is no folder, so the file cannot
        // exist either.
        if (missing) *missing = errno == ENOENT || errno == ENOTDIR;
        problem = ErrorText();
        return -1;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the very one that is
    // read or written.
    if (::fstat(fd, &info) != 0) {
        // Taken before close, which may set errno itself.
        problem = ErrorText();
        ::close(fd);
        return -1;
    }
    // A folder can be opened for reading, so it gets this far and is turned away here as "it is a
    // folder".
    if (!S_ISREG(info.st_mode)) {
        problem = fmt::format("it is {}", KindOf(info.st_mode));
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; plain mode keeps short writes out of the way.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// On false, errno tells why; KeepAside relies on EEXIST to mean that the name is taken.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename: check, then move.
    std::error_code error;
    // symlink_status does not follow links, so even a link that points nowhere counts as taken.
    if (std::filesystem::symlink_status(to, error).type() != std::filesystem::file_type::not_found) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool IsLink(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(file, error));
}

// A link in a data file's place is never written through, whatever it points at: like the files that
// are saved whole, it is replaced by a file of the game's own, and what it pointed at stays as it was.
bool ReplaceLink(const std::filesystem::path& file, std::string_view text, std::string& problem) {
    // The text becomes the whole content of the new file; lines appended earlier stay in the file
    // the link pointed at. The rename inside Write replaces the link itself.
    if (!AtomicFile::Write(file, text)) {
        problem = "it is a link, which could not be replaced by a file";
        return false;
    }
    Log::Warning(fmt::format("DataFile: {} was a link; it is replaced by a file of its own", file.string()));
    return true;
}

}  // namespace

DataFile::Contents DataFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    Contents contents;
    std::string problem;
    bool missing = false;
    Descriptor fd(OpenRegular(file, O_RDONLY, problem, &missing));
    if (fd.get() < 0) {
        contents.status = missing ? Status::Missing : Status::Unreadable;
        contents.problem = std::move(problem);
        return contents;
    }
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            contents.status = Status::Unreadable;
            contents.problem = ErrorText();
            contents.bytes.clear();
            return contents;
        }
        if (got == 0) break;
        // Counted as the bytes arrive, so a file that grows during the read is still held to the
        // limit. With maxBytes 100, a file of 100 bytes is read and one of 101 is Unreadable. The
        // bytes are cleared on failure, so the caller never gets part of a file.
        if (contents.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            contents.status = Status::Unreadable;
            contents.problem = fmt::format("it is larger than {} bytes", maxBytes);
            contents.bytes.clear();
            return contents;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    contents.status = Status::Read;
    return contents;
}

bool DataFile::Append(const std::filesystem::path& file, std::string_view text, std::string& problem) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a link, which the next line
    // then looks for. O_APPEND puts each write at the file's current end.
    Descriptor fd(OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, problem));
    if (fd.get() < 0 && IsLink(file)) return ReplaceLink(file, text, problem);
    if (fd.get() < 0) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(fd.get(), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        // Whatever earlier rounds wrote stays in the file, so a failed append may leave part of
        // the text behind.
        if (written <= 0) {
            problem = ErrorText();
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::filesystem::path> DataFile::KeepAside(const std::filesystem::path& file,
                                                         std::string_view suffix, std::string& problem) {
    for (int number = 1; number <= kMostKeptCopies; ++number) {
        std::filesystem::path aside = file;
        // With the suffix ".bad", "save.json" goes to "save.json.bad", then "save.json.bad.2", and
        // so on up to "save.json.bad.100".
        aside += number == 1 ? std::string(suffix) : fmt::format("{}.{}", suffix, number);
        if (MoveWithoutReplacing(file, aside)) return aside;
        // Only a taken name is worth another number; other errors, such as a missing source file,
        // would come back for each one.
        if (errno != EEXIST && errno != ENOTEMPTY) {
            problem = ErrorText();
            return std::nullopt;
        }
    }
    problem = fmt::format("{} kept copies are there already", kMostKeptCopies);
    return std::nullopt;
}

}  // namespace engine
