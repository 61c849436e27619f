#include "texts/Language_Other.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The single build; its error, if any, stays with it so every later call reports the same reason.
const Language_Table_Result& Built() {
    static const Language_Table_Result result = Language_Table::Load(Language_Other::AssetPath());
    return result;
}

}  // namespace

std::string Language_Other::AssetPath() {
    return std::string(MIRELUND_ASSET_DIR) + "/texts/Language_Other.json";
}

bool Language_Other::Build() {
    const Language_Table_Result& result = Built();
    if (result.table) return true;
    const std::string line = fmt::format("The text table cannot be used: {}", result.error);
    engine::Log::Error(line);
    // The log may be switched off in this edition; the reason must still reach whoever starts the game.
    if (!engine::Log::Enabled()) std::fprintf(stderr, "%s\n", line.c_str());
    return false;
}

const Language_Table& Language_Other::Table() {
    if (!Build()) std::exit(EXIT_FAILURE);
    return *Built().table;
}
