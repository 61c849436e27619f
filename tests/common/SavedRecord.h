#pragma once

#include "foundation/SaveData.h"

namespace testcommon {

// What a new process would read from the save file, in the middle of a run: the game's record in
// memory is replaced by it. (Between tests the engine's reset forgets the record by itself.)
inline SaveData& SavedRecord() {
    SaveData::UnloadForTests();
    return SaveData::Instance();
}

}  // namespace testcommon
