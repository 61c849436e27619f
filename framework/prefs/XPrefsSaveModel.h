#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "framework/prefs/XPrefsBackupStore.h"
#include "framework/prefs/XPrefsPools.h"

namespace com::quenby::loomcraft {

// The preference store's in-memory record, its file and its Base64 backup. A load that finds the
// file missing or damaged takes the backup; a save writes the backup first, then the file.
class XPrefsSaveModel {
  public:
    static constexpr std::string_view BK_SUFFIX = "_bkdata";
    // What an engine store answers for a backup that was never written ("%7B%7D" once decoded).
    static constexpr std::string_view NoBackup = "JTdCJTdE";

    explicit XPrefsSaveModel(XPrefsBackupStore& backup) : mBackup(backup) {}

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue) const;
    engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue) const;

    void SetString(std::string_view key, std::string_view value);
    // Non-finite numbers are refused (they have no JSON form and would spoil the whole file).
    void SetFloat(std::string_view key, float value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetBool(std::string_view key, bool value);
    void SetVector2(std::string_view key, engine::Vector2 value);
    void SetVector3(std::string_view key, engine::Vector3 value);

    bool HasKey(std::string_view key) const;
    void RemoveKey(std::string_view key);
    void DeleteAll();

    // True when the file was there but unusable at load time, whatever the backup then gave.
    bool IsLoaded() const { return mIsLoaded; }
    bool IsChanged() const { return mIsChanged; }

    // Writes nothing when unchanged or when the content equals what was written last. onComplete
    // runs when the content is safely stored (or already was), never after a failure.
    void Save(const std::filesystem::path& path, const std::string& fileName,
              const std::function<void()>& onComplete);
    void LoadFromData(const std::filesystem::path& path, const std::string& fileName);
    // True when the backup held a sound record, which then replaces the pools.
    bool LoadFromBackup(const std::filesystem::path& path, const std::string& fileName);

    // The compact JSON that Save writes as the payload.
    std::string ToJson() const;

    static std::string EncodeBase64(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

  private:
    // Empty when the payload was read into the pools, else what was wrong with it.
    std::string TakeOver(std::string_view payload);
    void KeepAside(const std::filesystem::path& file);
    // False when the file could not be replaced (the failure is logged by the writer).
    bool WriteRecord(const std::filesystem::path& path, const std::string& fileName,
                     const std::vector<std::uint8_t>& record);

    XPrefsBackupStore& mBackup;
    XPrefsPools mPools;
    bool mIsLoaded = false;
    bool mIsChanged = false;
    std::filesystem::path mSavePath;
    std::string mSaveName;
    // Empty until something was written in this run: no checksum a real record has means "nothing".
    std::optional<std::int32_t> mLastCrc;
    bool mInFSWrite = false;
    // A damaged file that could not be moved aside: it may hold the only copy, so no save replaces it.
    bool mKeepFile = false;
    std::vector<std::uint8_t> mChunkData;
};

}  // namespace com::quenby::loomcraft
