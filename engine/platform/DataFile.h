#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reading, appending to and setting aside the game's own files in the data folder. Only regular files
// are opened, and never in a way that can block: a FIFO, a folder or a device in a data file's place
// is refused at once with its reason.
class DataFile {
  public:
    enum class Status { Read, Missing, Unreadable };
    struct Contents {
        Status status = Status::Missing;
        std::string bytes;    // the whole file when read
        std::string problem;  // why it could not be read
    };

    static constexpr std::size_t kMaxBytes = 64 * 1024 * 1024;

    static Contents Read(const std::filesystem::path& file, std::size_t maxBytes = kMaxBytes);
    // Adds the text at the end, creating the file; false with the reason when that cannot be done. A
    // symbolic link in the file's place is replaced by a file holding the text, never followed.
    static bool Append(const std::filesystem::path& file, std::string_view text, std::string& problem);

    // Moves the file (whatever it is) to a name of its own beside it: "<name><suffix>", or when that is
    // taken "<name><suffix>.2", ".3" ... An earlier kept copy is never replaced. The new path, or none
    // with the reason.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                          std::string_view suffix, std::string& problem);
};

}  // namespace engine
