/*
 * Ties a temporary folder to an object's lifetime; removal is skipped if none was made, and its
 * errors are ignored.
 */
#include "engine/testing/TemporaryFolder.h"

#include <system_error>

#include "engine/testing/TemporaryAssetDir.h"

namespace engine::testing {

TemporaryFolder::TemporaryFolder(std::string_view prefix) : path_(MakeTemporaryFolder(prefix)) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

}  // namespace engine::testing
