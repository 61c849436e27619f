#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// What the game loads by resource path: text assets and images from the assets folder, and object
// templates. A path is relative to the assets folder and has no extension ("AndroidConfig/LCADLocalData");
// a path that would leave the folder is refused.
class Resources {
  public:
    // Builds one object (with its children and components) under the given parent and returns it.
    using Builder = std::function<GameObject*(GameObject* parent)>;

    // The assets folder: the build's own unless set at run time.
    static const std::filesystem::path& AssetDir();
    static void SetAssetDir(std::filesystem::path folder);
    // The assets folder of the source tree this program was built from.
    static std::filesystem::path SourceAssetDir();

    // The text of a text asset (.txt, .json, .csv, .bytes, .xml or no extension); logged and empty when
    // there is none.
    static std::optional<std::string> LoadText(std::string_view path);

    // The file of an image asset (.png, .jpg or .jpeg).
    static std::optional<std::filesystem::path> FindImage(std::string_view path);
    // An image asset decoded by its type (the renderer's Texture); null and logged when missing.
    template <class T>
    requires requires(const std::filesystem::path& file) { T::FromFile(file); }
    static std::unique_ptr<T> Load(std::string_view path) {
        auto file = FindImage(path);
        return file ? T::FromFile(*file) : nullptr;
    }

    // Object templates, registered by the scene builders under their resource path ("Kyugo/Capsule").
    static void RegisterTemplate(std::string path, Builder builder);

    // A fresh copy of a template, named like the template's object followed by "(Clone)". A missing
    // template is logged and gives an empty object under the parent, so the caller's next steps still hold.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // Builds an object that can be copied later; the builder is kept on it.
    static GameObject* Build(Builder builder, GameObject* parent = nullptr);
    // The same for an object that is only ever copied: it stays inactive and never wakes (no collider
    // in the world, no Update), and its copies come out active.
    static GameObject* BuildTemplate(Builder builder, GameObject* parent = nullptr);
    // A copy of an object made from a template or by Build: built again by the same builder, with the
    // original's name + "(Clone)", tag, active flag and local transform. Other objects are logged and give
    // an empty object.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
};

}  // namespace engine
