#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file's whole content so that a crash or power loss at any moment leaves either the old
// file or the new one, never a part of either: the text goes to a temporary file in the same folder,
// is flushed to the disk, and then renamed over the target.
class AtomicFile {
  public:
    // Pictures and other files that can be made again skip the disk flushes: a reader still never
    // sees half a file, only a power loss may cost the newest one.
    enum class Sync { ToDisk, Skip };

    // False when any step fails; the target is then unchanged. A failure is logged as one error line,
    // failureLine (the writer's own words, e.g. what is lost) followed by the reason. A target that
    // keeps failing, as on a full disk, is logged at its first failure only; the next write that works
    // says how many failed in between.
    static bool Write(const std::filesystem::path& target, std::string_view content, Sync sync = Sync::ToDisk,
                      std::string_view failureLine = {});

    // Removes the temporary files that a write of this target cut short by a kill left beside it
    // ("<name>.tmp-" and six letters or digits); nothing else in the folder is touched. How many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& target);
};

}  // namespace engine
