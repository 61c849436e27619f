/*
 * Keeps the preferences in memory as typed pools and moves them to and from a checksummed record,
 * held both in a file and, as Base64, in a backup store. Loading tries the file first and falls
 * back on the backup when the file is missing or damaged; either way the payload passes through
 * XPrefsRecord::Parse and TakeOver. Setters and removals change only memory and raise mIsChanged.
 * Save acts on that flag, skips the write when the checksum equals the last one written, and
 * otherwise writes the backup before the file. Problems travel as strings, with an empty one
 * meaning success.
 */
#include "framework/prefs/XPrefsSaveModel.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"
#include "framework/FrameworkUtils.h"
#include "framework/prefs/CRC32.h"
#include "framework/prefs/XPrefsRecord.h"

namespace com::quenby::loomcraft {
namespace {

bool IsFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::string XPrefsSaveModel::GetString(std::string_view key, std::string_view defaultValue) const {
    // Each getter looks only in the pool of its own type, so a number stored with SetInt is not
    // seen by GetFloat, which answers its default. The pointer from Find points into the pool's
    // vector and must not be kept across a Put or Remove.
    const UString* entry = mPools.strPool.Find(key);
    return entry ? entry->Value : std::string(defaultValue);
}

float XPrefsSaveModel::GetFloat(std::string_view key, float defaultValue) const {
    const UFloat* entry = mPools.floatPool.Find(key);
    return entry ? entry->Value : defaultValue;
}

std::int32_t XPrefsSaveModel::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const UInteger* entry = mPools.intPool.Find(key);
    return entry ? entry->Value : defaultValue;
}

bool XPrefsSaveModel::GetBool(std::string_view key, bool defaultValue) const {
    const UBoolean* entry = mPools.boolPool.Find(key);
    return entry ? entry->Value : defaultValue;
}

engine::Vector2 XPrefsSaveModel::GetVector2(std::string_view key, engine::Vector2 defaultValue) const {
    const UVector2* entry = mPools.vector2Pool.Find(key);
    return entry ? entry->ToVector2() : defaultValue;
}

engine::Vector3 XPrefsSaveModel::GetVector3(std::string_view key, engine::Vector3 defaultValue) const {
    const UVector3* entry = mPools.vector3Pool.Find(key);
    return entry ? entry->ToVector3() : defaultValue;
}

// Scalar entries keep the key form they were first stored under, in the map and in their Key field.
void XPrefsSaveModel::SetString(std::string_view key, std::string_view value) {
    // The flag goes up even when the new value equals the old one; the checksum test in Save then
    // avoids a needless write.
    mIsChanged = true;
    if (UString* entry = mPools.strPool.Find(key)) {
        entry->Value = value;
        return;
    }
    mPools.strPool.Put(key, {std::string(key), std::string(value)});
}

void XPrefsSaveModel::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN: nlohmann would write null, and the entry would be dropped at
    // the next load. Throwing before anything is touched leaves the old value and mIsChanged as
    // they were.
    if (!std::isfinite(value))
        throw std::invalid_argument(fmt::format("{} is not a storable float for {}", value, key));
    mIsChanged = true;
    if (UFloat* entry = mPools.floatPool.Find(key)) {
        entry->Value = value;
        return;
    }
    mPools.floatPool.Put(key, {std::string(key), value});
}

void XPrefsSaveModel::SetInt(std::string_view key, std::int32_t value) {
    mIsChanged = true;
    if (UInteger* entry = mPools.intPool.Find(key)) {
        entry->Value = value;
        return;
    }
    mPools.intPool.Put(key, {std::string(key), value});
}

void XPrefsSaveModel::SetBool(std::string_view key, bool value) {
    mIsChanged = true;
    if (UBoolean* entry = mPools.boolPool.Find(key)) {
        entry->Value = value;
        return;
    }
    mPools.boolPool.Put(key, {std::string(key), value});
}

void XPrefsSaveModel::SetVector2(std::string_view key, engine::Vector2 value) {
    // The padding zero is finite, so the answer depends on x and y alone.
    if (!IsFinite({value.x, value.y, 0.0f}))
        throw std::invalid_argument(fmt::format("not a storable vector for {}", key));
    mIsChanged = true;
    // Unlike the scalar setters, this replaces the whole entry. After "Pos", a call with "POS"
    // leaves the pool's key as "Pos" but builds the new entry from "POS".
    mPools.vector2Pool.Put(key, UVector2(std::string(key), value));
}

void XPrefsSaveModel::SetVector3(std::string_view key, engine::Vector3 value) {
    if (!IsFinite(value)) throw std::invalid_argument(fmt::format("not a storable vector for {}", key));
    mIsChanged = true;
    mPools.vector3Pool.Put(key, UVector3(std::string(key), value));
}

bool XPrefsSaveModel::HasKey(std::string_view key) const {
    // The pools are independent, so one key may be present in several of them at once; RemoveKey
    // therefore has to go through all six.
    return mPools.strPool.Find(key) || mPools.floatPool.Find(key) || mPools.intPool.Find(key) ||
           mPools.boolPool.Find(key) || mPools.vector2Pool.Find(key) || mPools.vector3Pool.Find(key);
}

void XPrefsSaveModel::RemoveKey(std::string_view key) {
    mPools.strPool.Remove(key);
    mPools.floatPool.Remove(key);
    mPools.intPool.Remove(key);
    mPools.boolPool.Remove(key);
    mPools.vector2Pool.Remove(key);
    mPools.vector3Pool.Remove(key);
    mIsChanged = true;
}

void XPrefsSaveModel::DeleteAll() {
    // Only memory is emptied here; the file and the backup keep their content until a Save
    // succeeds.
    mPools = {};
    mIsChanged = true;
}

std::string XPrefsSaveModel::ToJson() const {
    nlohmann::ordered_json json = mPools;
    // The flag is part of the text that the checksum covers.
    json["IsLoaded"] = mIsLoaded;
    // A string that is not valid UTF-8 gets U+FFFD in place of its bad bytes instead of failing
    // every save from then on.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string XPrefsSaveModel::TakeOver(std::string_view payload) {
    std::string problem;
    // The text is read into a separate set of pools, and mPools is replaced only on success, so an
    // unreadable payload leaves the current content as it was, ready for the backup to be tried.
    auto pools = FrameworkUtils::TryJsonDeserialize<XPrefsPools>(payload, problem);
    if (!pools) return fmt::format("unreadable JSON: {}", problem);
    mPools = std::move(*pools);
    return "";
}

void XPrefsSaveModel::LoadFromData(const std::filesystem::path& path, const std::string& fileName) {
    // Raised even for a clean load, so the next Save does not return early but goes on to compare
    // checksums.
    mIsChanged = true;
    mKeepFile = false;
    const std::filesystem::path file = path / fileName;
    engine::AtomicFile::RemoveStaleTemporaries(file);
    const engine::DataFile::Contents contents = engine::DataFile::Read(file);
    if (contents.status == engine::DataFile::Status::Missing) {
        // A lost file must not cost the player the copy that the backup still holds.
        if (LoadFromBackup(path, fileName)) engine::Log::Warning(fmt::format("[XPrefs]{} was missing", file));
        return;
    }
    // This text stands for any status other than Missing and Read; a file that was read replaces
    // it with the verdict on its record.
    std::string problem = fmt::format("cannot be read: {}", contents.problem);
    if (contents.status == engine::DataFile::Status::Read) {
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(contents.bytes.data()), contents.bytes.size());
        const XPrefsRecord::Parsed record = XPrefsRecord::Parse(bytes);
        problem = record.ok() ? TakeOver(record.payload) : record.problem;
    }
    if (problem.empty()) return;
    mIsLoaded = true;
    engine::Log::Error(fmt::format("[XPrefs]{} is damaged ({}), trying the backup", file, problem));
    // Once the backup has been restored, the damaged file stays where it is and the next
    // successful Save replaces it.
    if (LoadFromBackup(path, fileName)) return;
    KeepAside(file);
}

// With no backup to fall back on, the next save would overwrite the only copy of whatever the damaged
// file still holds: it moves to a name of its own first, or, when that fails, is never written over.
void XPrefsSaveModel::KeepAside(const std::filesystem::path& file) {
    std::string problem;
    const auto aside = engine::DataFile::KeepAside(file, ".damaged", problem);
    if (!aside) {
        // While this is set, Save stops before it reaches either the file or the backup;
        // LoadFromData clears it.
        mKeepFile = true;
        engine::Log::Error(fmt::format(
            "[XPrefs]cannot keep the damaged file aside ({}); it stays and is not saved over", problem));
        return;
    }
    engine::Log::Warning(fmt::format("[XPrefs]kept the damaged file as {}", *aside));
}

bool XPrefsSaveModel::LoadFromBackup(const std::filesystem::path& /*path*/, const std::string& fileName) {
    mIsChanged = true;
    const std::string key = fileName + std::string(BK_SUFFIX);
    const std::string text = mBackup.GetString(key, std::string(NoBackup));
    // Having no backup is an ordinary case, as on a first run, so it is answered without a log
    // line, unlike a backup that exists but cannot be used.
    if (text.empty() || text == NoBackup) return false;
    const auto bytes = DecodeBase64(text);
    std::string problem = "not Base64";
    if (bytes) {
        const XPrefsRecord::Parsed record = XPrefsRecord::Parse(*bytes);
        problem = record.ok() ? TakeOver(record.payload) : record.problem;
    }
    if (!problem.empty()) {
        engine::Log::Error(
            fmt::format("[XPrefs]the backup {} is unusable ({}), the preferences start empty", key, problem));
        return false;
    }
    engine::Log::Info(fmt::format("[XPrefs]preferences restored from the backup {}", key));
    return true;
}

void XPrefsSaveModel::Save(const std::filesystem::path& path, const std::string& fileName,
                           const std::function<void()>& onComplete) {
    // mInFSWrite turns away a Save called from within a running one. Neither early return calls
    // onComplete, and after a refusal because of mKeepFile the changes stay marked as unsaved.
    if (!mIsChanged || mInFSWrite) return;
    if (mKeepFile) {
        engine::Log::Error(fmt::format("[XPrefs]not saved; {} is kept as it is", path / fileName));
        return;
    }
    // Lowered before the text is built, so that a change made during the write raises it again and
    // is not lost to the next Save.
    mIsChanged = false;
    mSavePath = path;
    mSaveName = fileName;
    mInFSWrite = true;
    bool written = true;
    try {
        const std::string payload = ToJson();
        const std::int32_t crc = CRC32::Compute(payload);
        // With an equal checksum nothing is written, yet written stays true and onComplete still
        // runs.
        if (mLastCrc != crc) {
            mLastCrc = crc;
            mChunkData = XPrefsRecord::Build(payload, crc);
            written = WriteRecord(path, fileName, mChunkData);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("[XPrefs]saving {} failed: {}", path / fileName, error.what()));
        written = false;
    }
    mInFSWrite = false;
    if (!written) {
        mIsChanged = true;
        // mLastCrc was set before the write was tried. If it stayed, a retry with unchanged
        // content would find equal checksums, skip the write and report success with nothing on
        // disk.
        mLastCrc.reset();
        return;
    }
    // mInFSWrite is already down here, so the callback may itself call Save.
    if (onComplete) onComplete();
}

bool XPrefsSaveModel::WriteRecord(const std::filesystem::path& path, const std::string& fileName,
                                  const std::vector<std::uint8_t>& record) {
    std::filesystem::create_directories(path);
    // LoadFromBackup builds the same key from the file name and BK_SUFFIX, so both places must
    // change together. The backup holds the complete record, header included: a payload of 20
    // bytes makes a record of 36 and a Base64 text of 48 characters. If the file write then fails,
    // the backup is already the newer of the two.
    mBackup.SetString(fileName + std::string(BK_SUFFIX), EncodeBase64(record));
    mBackup.Save();
    // A crash mid-write must leave the old file whole, or the backup just written would be all there is.
    const std::filesystem::path file = path / fileName;
    const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
    return engine::AtomicFile::Write(file, bytes, engine::AtomicFile::Sync::ToDisk,
                                     fmt::format("[XPrefs]saving {} failed", file));
}

std::string XPrefsSaveModel::EncodeBase64(std::span<const std::uint8_t> bytes) {
    return engine::Base64::Encode(bytes);
}

std::optional<std::vector<std::uint8_t>> XPrefsSaveModel::DecodeBase64(std::string_view text) {
    return engine::Base64::Decode(text);
}

}  // namespace com::quenby::loomcraft
