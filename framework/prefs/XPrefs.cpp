/*
 * Keeps one typed preference record in memory for the whole process and loads it on first use.
 * Getters, setters and deletes reach the record through SaveModel, which runs Init first, so
 * callers need no set-up call. Setters turn standard exceptions into a log line and false, while
 * getters let them pass to the caller.
 */
#include "framework/prefs/XPrefs.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <exception>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/prefs/PlayerPrefsBackupStore.h"
#include "framework/prefs/XPrefsAppListener.h"

namespace com::quenby::loomcraft {
namespace {

struct XPrefsState {
    bool isLoaded = false;
    // Declared before saveModel, which is built with it, so it is destroyed after the model.
    PlayerPrefsBackupStore backup;
    std::unique_ptr<XPrefsSaveModel> saveModel;
    // Outlives a reset, unlike isLoaded, so the hook is registered once rather than on every
    // reload.
    bool resetHooked = false;
};

XPrefsState& State() {
    static XPrefsState state;
    return state;
}

}  // namespace

void XPrefs::Init() {
    auto& state = State();
    if (state.isLoaded) return;
    if (!state.resetHooked) {
        // A fresh engine (a restart, in tests) reads the file again, as a new process would.
        engine::Engine::AddResetHook([] {
            State().isLoaded = false;
            State().saveModel.reset();
        });
        state.resetHooked = true;
    }
    XPrefsAppListener::Instance();
    state.saveModel = std::make_unique<XPrefsSaveModel>(state.backup);
    state.saveModel->LoadFromData(GetSaveDirectory(), std::string(SaveFileName));
    // Set last: if loading throws, the store still counts as not loaded and the next call builds a
    // new model and tries again.
    state.isLoaded = true;
}

// The reference dies with the model when the engine resets, so fetch it anew instead of keeping
// it.
XPrefsSaveModel& XPrefs::SaveModel() {
    Init();
    return *State().saveModel;
}

template <class Set>
bool XPrefs::TrySet(std::string_view key, Set&& set) {
    // SaveModel is called inside the try, so a load that throws is also logged under the key and
    // answered with false.
    try {
        set(SaveModel());
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("[XPrefs]cannot set {}: {}", key, error.what()));
        return false;
    }
}

// The lambdas here and below capture by reference, which holds because TrySet runs them before it
// returns.
bool XPrefs::TrySetInt(std::string_view key, std::int32_t value) {
    return TrySet(key, [&](XPrefsSaveModel& model) { model.SetInt(key, value); });
}
bool XPrefs::TrySetFloat(std::string_view key, float value) {
    return TrySet(key, [&](XPrefsSaveModel& model) { model.SetFloat(key, value); });
}
bool XPrefs::TrySetBool(std::string_view key, bool value) {
    return TrySet(key, [&](XPrefsSaveModel& model) { model.SetBool(key, value); });
}
bool XPrefs::TrySetString(std::string_view key, std::string_view value) {
    return TrySet(key, [&](XPrefsSaveModel& model) { model.SetString(key, value); });
}
bool XPrefs::TrySetVector2(std::string_view key, engine::Vector2 value) {
    return TrySet(key, [&](XPrefsSaveModel& model) { model.SetVector2(key, value); });
}
bool XPrefs::TrySetVector3(std::string_view key, engine::Vector3 value) {
    return TrySet(key, [&](XPrefsSaveModel& model) { model.SetVector3(key, value); });
}

std::int32_t XPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return SaveModel().GetInt(key, defaultValue);
}
float XPrefs::GetFloat(std::string_view key, float defaultValue) {
    return SaveModel().GetFloat(key, defaultValue);
}
std::string XPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return SaveModel().GetString(key, defaultValue);
}
engine::Vector2 XPrefs::GetVector2(std::string_view key, engine::Vector2 defaultValue) {
    return SaveModel().GetVector2(key, defaultValue);
}
engine::Vector3 XPrefs::GetVector3(std::string_view key, engine::Vector3 defaultValue) {
    return SaveModel().GetVector3(key, defaultValue);
}

bool XPrefs::HasKey(std::string_view key) {
    return SaveModel().HasKey(key);
}
void XPrefs::DeleteKey(std::string_view key) {
    SaveModel().RemoveKey(key);
}

// Asks for a save at once, whereas DeleteKey waits for a later Save.
void XPrefs::DeleteAll() {
    SaveModel().DeleteAll();
    Save();
}

void XPrefs::Save() {
    const std::filesystem::path path = GetSavePath();
    SaveModel().Save(GetSaveDirectory(), std::string(SaveFileName),
                     [path] { engine::Log::Info(fmt::format("[XPrefs]data saved to {}", path)); });
}

std::filesystem::path XPrefs::GetSaveDirectory() {
    return engine::Platform::dataFolder();
}
std::filesystem::path XPrefs::GetSavePath() {
    return GetSaveDirectory() / SaveFileName;
}

}  // namespace com::quenby::loomcraft
