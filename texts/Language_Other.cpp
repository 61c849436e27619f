#include "texts/Language_Other.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "foundation/SaveData.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace {

Language_Table_Result Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(Language_Other::kAssetPath);
    if (!text) return {std::nullopt, fmt::format("the text asset {} is missing", Language_Other::kAssetPath)};
    Language_Table_Result result = Language_Table::Parse(*text);
    if (!result.error.empty()) result.error = fmt::format("{}: {}", Language_Other::kAssetPath, result.error);
    return result;
}

// The single build; its error, if any, stays with it so every later call reports the same reason.
const Language_Table_Result& Built() {
    static const Language_Table_Result result = Load();
    return result;
}

}  // namespace

bool Language_Other::Build() {
    const Language_Table_Result& result = Built();
    if (result.table) return true;
    const std::string line = fmt::format("The text table cannot be used: {}", result.error);
    engine::Log::Error(line);
    // The log may be switched off in this edition; the reason must still reach whoever starts the game.
    if (!engine::Log::Enabled()) std::fprintf(stderr, "%s\n", line.c_str());
    return false;
}

int Language_Other::Language() {
    return SaveData::Instance().My_Language;
}

const Language_Table& Language_Other::Table() {
    if (!Build()) std::exit(EXIT_FAILURE);
    return *Built().table;
}
