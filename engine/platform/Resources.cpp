/*
 * Finds asset files by trying a list of extensions under one assets folder, and makes game objects
 * by running builder functions. Both halves share one state: the folder and the map from path to
 * builder. Every builder runs through RunBuilder, which attaches a ResourcesOrigin holding the
 * path and the builder. Copying an object later means reading that component and running the same
 * builder again, then carrying over a few properties. When no object can be made the caller gets
 * an empty placeholder, not null.
 */
#include "engine/platform/Resources.h"

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourcesOrigin.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

struct ResourcesState {
    std::filesystem::path assetDir = MIRELUND_ASSET_DIR;
    std::map<std::string, Resources::Builder, std::less<>> templates;
};

ResourcesState& State() {
    static ResourcesState state;
    return state;
}

// The order is the precedence: "a/b" tries "a/b", then "a/b.txt", then "a/b.json". The empty entry
// lets a text path carry its full file name; images have no such entry, so "logo.png" would look
// for "logo.png.png".
constexpr std::array<std::string_view, 6> kTextExtensions = {"", ".txt", ".json", ".csv", ".bytes", ".xml"};
constexpr std::array<std::string_view, 3> kImageExtensions = {".png", ".jpg", ".jpeg"};

// A resource path stays inside the assets folder: relative, without "..", without NUL bytes.
bool IsInsideAssets(std::string_view path) {
    // File functions that take C strings stop at a NUL, so the name opened would differ from the
    // one checked.
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path relative(path);
    if (relative.has_root_path()) return false;
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // end up inside.
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

template <std::size_t N>
std::optional<std::filesystem::path> FindAsset(std::string_view path,
                                               const std::array<std::string_view, N>& extensions,
                                               std::string_view kind) {
    if (!IsInsideAssets(path)) {
        Log::Warning(fmt::format("Resources: refused {} path \"{}\": it must stay inside the assets folder",
                                 kind, path));
        return std::nullopt;
    }
    for (std::string_view extension : extensions) {
        std::filesystem::path file = State().assetDir / fmt::format("{}{}", path, extension);
        // With an error code the test does not throw; a file that cannot be examined counts as not
        // found and the next extension is tried.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    Log::Warning(fmt::format("Resources: no {} \"{}\" in {}", kind, path, State().assetDir.string()));
    return std::nullopt;
}

std::string CloneName(const std::string& name) {
    return name + "(Clone)";
}

// Takes the last part of the path: "Kyugo/Capsule" gives "Capsule(Clone)", and the empty path used
// by Build gives "(Clone)". The object gets no ResourcesOrigin, so it cannot be copied in turn.
GameObject* Placeholder(std::string_view path, GameObject* parent) {
    const auto slash = path.rfind('/');
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return GameObject::Create(CloneName(name), parent);
}

// Runs a builder so that the whole copy wakes up together, once it is complete and named.
GameObject* RunBuilder(const std::string& path, const Resources::Builder& builder, GameObject* parent,
                       const std::function<void(GameObject&)>& finish, bool inertTemplate = false) {
    // Declared first so that it lasts until the function returns and covers finish too.
    BuildScope scope;
    // Calling an empty std::function would throw; treating it as a null result sends it to the
    // same placeholder.
    GameObject* built = builder ? builder(parent) : nullptr;
    if (!built) {
        Log::Error(fmt::format("Resources: the builder of \"{}\" made nothing", path));
        return Placeholder(path, parent);
    }
    // A builder is free to ignore the parent it was given, so the parent is put right here.
    if (built->parent() != parent) built->SetParent(parent);
    built->AddComponent<ResourcesOrigin>(path, builder, inertTemplate);
    // Still inside the build: switched off before anything of it wakes.
    if (inertTemplate) built->SetActive(false);
    finish(*built);
    return built;
}

}  // namespace

const std::filesystem::path& Resources::AssetDir() {
    return State().assetDir;
}

std::filesystem::path Resources::SourceAssetDir() {
    return MIRELUND_ASSET_DIR;
}

// The folder is not checked here. The reference AssetDir returns is to this same path, so earlier
// callers see the new value.
void Resources::SetAssetDir(std::filesystem::path folder) {
    State().assetDir = std::move(folder);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FindAsset(path, kTextExtensions, "text asset");
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as they are, with no change of line endings.
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // This catches a file that would not open. An empty file sets the fail bit on the output
    // stream, not on this one, so it comes back as empty text, not as nothing.
    if (!in.good() && !in.eof()) {
        Log::Warning(fmt::format("Resources: could not read {}", file->string()));
        return std::nullopt;
    }
    return text.str();
}

std::optional<std::filesystem::path> Resources::FindImage(std::string_view path) {
    return FindAsset(path, kImageExtensions, "image");
}

void Resources::RegisterTemplate(std::string path, Builder builder) {
    // Registering a path again replaces its builder. Objects already built keep the builder they
    // were made with, and copies of them still use it.
    State().templates[std::move(path)] = std::move(builder);
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
    const auto found = State().templates.find(path);
    if (found == State().templates.end()) {
        Log::Error(fmt::format("Resources: no template \"{}\"", path));
        return Placeholder(path, parent);
    }
    // Held by value: a builder may register templates, this very one among them, while it runs.
    const Builder builder = found->second;
    // The name comes from the object, not the path: if the builder of "Kyugo/Capsule" calls its
    // object "Pill", the result is "Pill(Clone)".
    return RunBuilder(found->first, builder, parent,
                      [](GameObject& made) { made.SetName(CloneName(made.name())); });
}

GameObject* Resources::Build(Builder builder, GameObject* parent) {
    // The path is empty because there is no template to name, and the object keeps the name its
    // builder gave it.
    return RunBuilder("", builder, parent, [](GameObject&) {});
}

GameObject* Resources::BuildTemplate(Builder builder, GameObject* parent) {
    return RunBuilder(
        "", builder, parent, [](GameObject&) {}, true);
}

// The copy starts from what the builder makes, so other changes made to the original since then,
// such as components added to it, are not carried over.
GameObject* Resources::Instantiate(const GameObject& original, GameObject* parent) {
    const auto* origin = original.GetComponent<ResourcesOrigin>();
    if (!origin) {
        Log::Error(fmt::format("Resources: \"{}\" was not built from a template and cannot be copied",
                               original.name()));
        return Placeholder(original.name(), parent);
    }
    // Held by value: the original may be destroyed while its copy is built.
    const std::string path = origin->path();
    const Builder builder = origin->builder();
    // An inert template is itself switched off, so taking over its own flag would make every copy
    // inactive.
    const bool active = origin->inertTemplate() || original.activeSelf();
    return RunBuilder(path, builder, parent, [&original, active](GameObject& made) {
        made.SetName(CloneName(original.name()));
        made.SetTag(original.tag());
        made.transform().localPosition = original.transform().localPosition;
        made.transform().localScale = original.transform().localScale;
        made.transform().localRotationZ = original.transform().localRotationZ;
        made.SetActive(active);
    });
}

}  // namespace engine
