/*
 * Keeps the player's progress as one record, loaded on first use and written as JSON text,
 * encrypted when _angouka is set. Instance calls Load, which takes the text from GetJson, parses
 * it with FromJson and corrects the values in BringIntoRange before the record is published. Save
 * goes the other way through ToJson. _jsonText holds the text last read or saved and serves Reload
 * without touching the file. A file that cannot be understood is moved aside; if even that fails,
 * g_keepUnreadableFile blocks saving.
 */
#include "foundation/SaveData.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Platform.h"
#include "foundation/SampleDictForm.h"
#include "foundation/Stage_Date.h"
#include "foundation/StringEncryptor.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace {

using My_Date_Constants::Game_Date;
using My_Date_Constants::Stage_Date;
using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char* kFileName = "SaveData";
constexpr const char* kUnreadableSuffix = ".unreadable";

std::filesystem::path g_dataFolder;  // empty: the platform's data folder
// Set when an unreadable save file could not be moved aside: it is then the only copy of the
// player's progress, and no save of this process may overwrite it.
bool g_keepUnreadableFile = false;

// Floats go out in their shortest form ("0.7", not "0.699999988079071"); both read back to the same float.
double FloatForJson(float value) {
    // JSON has no form for NaN or infinity; the library would write null, which JsonReader refuses
    // for a float, and the next load would then reject the whole record.
    if (!std::isfinite(value)) {
        engine::Log::Warning("SaveData: a volume was not a number; 0 is saved in its place");
        return 0.0;
    }
    char text[32];
    const auto printed = std::to_chars(std::begin(text), std::end(text), value);
    double shortest = value;
    std::from_chars(text, printed.ptr, shortest);
    return shortest;
}

// Collects the fields in the order VisitFields hands them over; the ordered object keeps that
// order in the file.
class JsonWriter {
  public:
    template <typename T>
    void operator()(const char* key, const T& field) {
        object_[key] = Value(field);
    }
    // One line without indentation, with non-ASCII text left as it is. Bytes that are not valid
    // UTF-8 are replaced, since the library's default would throw in the middle of a save.
    std::string Text() const { return object_.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

  private:
    // Being an exact match, this overload is preferred to the template for a float, also for the
    // elements of a float array.
    static ordered_json Value(float field) { return FloatForJson(field); }
    template <typename T>
    static ordered_json Value(const T& field) {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return field;
        } else {
            ordered_json array = ordered_json::array();
            for (const auto& element : field)
                array.push_back(Value(static_cast<typename T::value_type>(element)));
            return array;
        }
    }

    ordered_json object_ = ordered_json::object();
};

// Reads a field only when its key is present; a value of the wrong kind makes the whole text unreadable,
// so that a half-understood file is never written back over the original.
class JsonReader {
  public:
    explicit JsonReader(const json& object) : object_(object) {}

    template <typename T>
    void operator()(const char* key, T& field) {
        // The first error stops all further reading, so the reported reason names the first bad
        // field in VisitFields order.
        if (!error_.empty()) return;
        const auto found = object_.find(key);
        // A key that the file lacks leaves the field as it was, which lets a record without a
        // newer field still load.
        if (found == object_.end()) return;
        if (!Read(key, *found, field))
            error_ = fmt::format("\"{}\" holds an unusable {}", key, found->type_name());
    }
    const std::string& Error() const { return error_; }

  private:
    static bool Read(const char*, const json& value, bool& field) {
        if (!value.is_boolean()) return false;
        field = value.get<bool>();
        return true;
    }
    static bool Read(const char*, const json& value, std::string& field) {
        if (!value.is_string()) return false;
        field = value.get<std::string>();
        return true;
    }
    static bool Read(const char*, const json& value, float& field) {
        if (!value.is_number()) return false;
        const double number = value.get<double>();
        // The negated comparison refuses NaN as well as numbers too large for a float, such as
        // 1e39, before the cast below, which is undefined for a value out of range.
        if (!(std::abs(number) <= std::numeric_limits<float>::max())) return false;
        field = static_cast<float>(number);
        return true;
    }
    template <typename T>
    requires std::is_integral_v<T>
    static bool Read(const char*, const json& value, T& field) {
        // The parser stores numbers without a minus sign as unsigned, so the two signs are checked
        // apart. For an int, 3000000000 is refused here and -3 takes the signed path below. A
        // number written as 5.0 is a floating value and is refused too.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            field = static_cast<T>(number);
            return true;
        }
        if (!value.is_number_integer()) return false;
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) return false;
        field = static_cast<T>(number);
        return true;
    }
    static bool Read(const char* key, const json& value, std::vector<int>& field) {
        if (!value.is_array()) return false;
        // Filled on the side, so a bad element leaves the field unchanged.
        std::vector<int> list(value.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!Read(key, value[i], list[i])) return false;
        }
        field = std::move(list);
        return true;
    }
    // A fixed array that was shorter in the file keeps the new-game values for its missing entries,
    // and extra entries are dropped, so no reader indexes past the end.
    template <typename T, std::size_t N>
    static bool Read(const char* key, const json& value, std::array<T, N>& field) {
        if (!value.is_array()) return false;
        std::array<T, N> array = field;
        for (std::size_t i = 0; i < N && i < value.size(); ++i) {
            if (!Read(key, value[i], array[i])) return false;
        }
        if (value.size() != N) {
            engine::Log::Warning(fmt::format(
                "SaveData: \"{}\" has {} entries instead of {}; {}", key, value.size(), N,
                value.size() < N ? "the missing ones start as in a new game" : "the extra ones are dropped"));
        }
        field = array;
        return true;
    }

    // Only a reference: the parsed object must outlive the reader.
    const json& object_;
    std::string error_;
};

// Returns true when the value had to move. Both ends are allowed values: 12 in 0..9 becomes 9, and
// -4 becomes 0.
template <typename T>
bool Clamp(const char* key, T& field, T low, T high) {
    if (field >= low && field <= high) return false;
    const T fixed = field < low ? low : high;
    engine::Log::Warning(
        fmt::format("SaveData: \"{}\" was {}, outside {}..{}; it is now {}", key, field, low, high, fixed));
    field = fixed;
    return true;
}

// Each entry into low..high, with one line for the array when any entry had to move.
template <typename T, std::size_t N>
void ClampEach(const char* key, std::array<T, N>& field, T low, T high) {
    std::size_t moved = 0;
    for (T& entry : field) {
        if (entry >= low && entry <= high) continue;
        entry = entry < low ? low : high;
        ++moved;
    }
    if (moved == 0) return;
    engine::Log::Warning(fmt::format(
        "SaveData: {} entries of \"{}\" were outside {}..{}; they are now within", moved, key, low, high));
}

bool IsIceNumber(int number) {
    return number >= SaveData::kFirstIceNumber && number <= SaveData::kLastIceNumber;
}

// The highest valid index of a table: 5 entries give 4. An empty table would give -1, so the
// tables passed here need at least one entry.
int LastIndex(std::size_t size) {
    return static_cast<int>(size) - 1;
}

}  // namespace

// The one list of saved fields, used both by JsonWriter and by JsonReader. A field left out here
// is neither written nor read. The strings are the keys in existing files: after a change to one,
// the old value is no longer found and the field keeps its new-game value.
template <typename Visitor>
void SaveData::VisitFields(Visitor& visit) {
    visit("Flg", Flg);
    visit("ReviewCnt", ReviewCnt);
    visit("Snd_Se", Snd_Se);
    visit("Snd_Bgm", Snd_Bgm);
    visit("My_Language", My_Language);
    visit("Ad_Jisya", Ad_Jisya);
    visit("Ad_Jisya_Cnt", Ad_Jisya_Cnt);
    visit("Osirase", Osirase);
    visit("My_Coin", My_Coin);
    visit("Lv_Tairyoku", Lv_Tairyoku);
    visit("Lv_Nawa", Lv_Nawa);
    visit("Lv_Mirelund_Box", Lv_Mirelund_Box);
    visit("Lv_Doriru", Lv_Doriru);
    visit("Stage_Open", Stage_Open);
    visit("Syakin_Cnt", Syakin_Cnt);
    visit("Mirelund_Box", Mirelund_Box);
    visit("Opning", Opning);
    visit("Tyuto_Cnt", Tyuto_Cnt);
    visit("Tyuto_Kobetu", Tyuto_Kobetu);
    visit("Kanojyo_Put", Kanojyo_Put);
    visit("Book0_Zoo_Cnt", Book0_Zoo_Cnt);
    visit("Book1_Zoo_Cnt", Book1_Zoo_Cnt);
    visit("Book2_Zoo_Cnt", Book2_Zoo_Cnt);
    visit("Book3_Zoo_Cnt", Book3_Zoo_Cnt);
    visit("Book0_NEW", Book0_NEW);
    visit("Book1_NEW", Book1_NEW);
    visit("Book2_NEW", Book2_NEW);
    visit("Book3_NEW", Book3_NEW);
    visit("Book_Kyugo", Book_Kyugo);
    visit("Kaitou_Cnt", Kaitou_Cnt);
    visit("Capsule", Capsule);
    visit("Capsule_Time", Capsule_Time);
    visit("Time_Old_Zoo0", Time_Old_Zoo0);
    visit("Time_Old_Zoo1", Time_Old_Zoo1);
    visit("Time_Old_Zoo2", Time_Old_Zoo2);
    visit("Time_Old_Zoo3", Time_Old_Zoo3);
    visit("Zoo_Esa_0", Zoo_Esa_0);
    visit("Zoo_Esa_1", Zoo_Esa_1);
    visit("Zoo_Esa_2", Zoo_Esa_2);
    visit("Zoo_Esa_3", Zoo_Esa_3);
    visit("_sampleDictJson", _sampleDictJson);
}

// The reference holds until the record is replaced by another Load or dropped by UnloadForTests.
SaveData& SaveData::Instance() {
    if (!_instance) Load();
    return *_instance;
}

void SaveData::Load() {
    ForgetRecordOnReset();
    // Comes before the first read, so that leftovers of an interrupted write are gone before the
    // record is used.
    engine::AtomicFile::RemoveStaleTemporaries(GetSaveFilePath());
    auto record = std::make_unique<SaveData>();
    std::string reason;
    if (!record->FromJson(GetJson(), reason)) {
        SetAsideUnreadableFile(reason);
        // Replaces the refused text in the cache; otherwise a later Reload would parse the same
        // bad text again.
        _jsonText = NewRecordJson();
        record = std::make_unique<SaveData>();
        record->OnAfterDeserialize();
    }
    record->BringIntoRange();
    _instance = std::move(record);
}

// Goes back to the text of the last Save or read, not to the file itself. On failure the record
// stays as it was, because FromJson changes nothing until the whole text has been accepted.
void SaveData::Reload() {
    std::string reason;
    if (!FromJson(GetJson(), reason)) engine::Log::Error(fmt::format("SaveData: reload failed: {}", reason));
}

// Resets the record in memory; the file changes only with the next Save. The new-game text carries
// every visited field, so none keeps its old value.
void SaveData::Delete() {
    _jsonText = NewRecordJson();
    Reload();
}

void SaveData::Save() {
    // The cache is renewed before the checks below, so Reload returns to this state even when the
    // file could not be written.
    _jsonText = ToJson();
    const std::string content = _angouka ? StringEncryptor::Encrypt(_jsonText) : _jsonText;
    // The JSON text has at least its braces, so an empty result can only come from the encryption.
    // Writing it would wipe the last good file.
    if (content.empty()) {
        engine::Log::Error("SaveData: nothing to write; the save file keeps its last content");
        return;
    }
    if (g_keepUnreadableFile) {
        engine::Log::Error(fmt::format(
            "SaveData: not saved; {} could not be moved aside and is kept as it is", GetSaveFilePath()));
        return;
    }
    // The error code keeps create_directories from throwing; its value is not examined, and the
    // write below has its own message for a failure.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(GetSaveFilePath()).parent_path(), error);
    engine::AtomicFile::Write(
        GetSaveFilePath(), content, engine::AtomicFile::Sync::ToDisk,
        "SaveData: the save file could not be written; progress since the last save is in memory only");
}

// Returns the cached text if there is one, otherwise the file's. When the file was not read, or
// its content cannot be decrypted, the text of a new game is cached and returned, so the caller
// always gets something to parse.
std::string SaveData::GetJson() {
    if (!_jsonText.empty()) return _jsonText;
    const engine::DataFile::Contents file = engine::DataFile::Read(GetSaveFilePath());
    if (file.status == engine::DataFile::Status::Unreadable) {
        SetAsideUnreadableFile(file.problem);
    } else if (file.status == engine::DataFile::Status::Read && !_angouka) {
        _jsonText = file.bytes;
        return _jsonText;
    } else if (file.status == engine::DataFile::Status::Read) {
        // Decrypt returns no value when the content does not have the expected form; the file is
        // then kept aside instead of being overwritten by the next Save.
        if (auto plain = StringEncryptor::Decrypt(file.bytes)) {
            _jsonText = std::move(*plain);
            return _jsonText;
        }
        SetAsideUnreadableFile("it is not Base64 of whole cipher blocks with valid padding");
    }
    _jsonText = NewRecordJson();
    return _jsonText;
}

// Worked out anew on each call, so a folder set later applies to the next access.
std::string SaveData::GetSaveFilePath() {
    const std::filesystem::path folder = g_dataFolder.empty() ? engine::Platform::dataFolder() : g_dataFolder;
    return folder.string() + "/" + kFileName;
}

void SaveData::OnBeforeSerialize() {
    // The map never changes, so the text read from the file (or the default form) is still its form.
    if (_sampleDictJson.empty()) _sampleDictJson = foundation::SampleDictForm::DefaultText();
}

void SaveData::OnAfterDeserialize() {
    // The text is carried through undecoded: nothing reads SampleDict, which keeps its current map.
}

// Does not drop a record or text already loaded. To read from the new folder, set it before the
// first Instance or after UnloadForTests.
void SaveData::SetDataFolder(std::filesystem::path folder) {
    g_dataFolder = std::move(folder);
}

void SaveData::ForgetRecordOnReset() {
    // A fresh engine is a fresh process for the record: the next use reads the file again.
    static const bool hook = (engine::Engine::AddResetHook(&UnloadForTests), true);
    (void)hook;
}

// Unsaved changes are lost, and saving is allowed again. The data folder stays as it was set.
void SaveData::UnloadForTests() {
    _instance.reset();
    _jsonText.clear();
    g_keepUnreadableFile = false;
}

std::string SaveData::ToJson() {
    // Must run before the fields are visited: it may still fill _sampleDictJson, which is one of
    // them.
    OnBeforeSerialize();
    JsonWriter writer;
    VisitFields(writer);
    return writer.Text();
}

bool SaveData::FromJson(const std::string& text, std::string& reason) {
    // With exceptions turned off, bad syntax yields a discarded value, tested in the next line.
    const json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        reason = "its text is not a JSON object";
        return false;
    }
    // Read into a copy, so that the record takes either all of the text or none of it. Starting
    // from the current values also supplies those for missing keys: new-game values during Load,
    // as the record is fresh there.
    SaveData parsed = *this;
    JsonReader reader(object);
    parsed.VisitFields(reader);
    if (!reader.Error().empty()) {
        reason = reader.Error();
        return false;
    }
    *this = std::move(parsed);
    OnAfterDeserialize();
    return true;
}

// Runs in Load before the record is published. Levels serve as table indices; where two tables
// share a level, the shorter one sets the limit: with 6 and 5 entries the highest level is 4.
void SaveData::BringIntoRange() {
    Clamp("Lv_Tairyoku", Lv_Tairyoku, 0, LastIndex(Stage_Date::Player_Tairyoku.size()));
    Clamp("Lv_Nawa", Lv_Nawa, 0,
          LastIndex(std::min(Stage_Date::Nawa_Max.size(), Game_Date::Nedan_Nawa.size())));
    Clamp("Lv_Mirelund_Box", Lv_Mirelund_Box, 0,
          LastIndex(std::min(Game_Date::Mirelund_Box_Max.size(), Game_Date::Nedan_Hokanko.size())));
    Clamp("Lv_Doriru", Lv_Doriru, 0,
          LastIndex(std::min(Game_Date::Doriru_Power.size(), Game_Date::Nedan_Doriru.size())));
    Clamp("My_Coin", My_Coin, 0, Game_Date::Coin_Max);
    Clamp("My_Language", My_Language, 0, kLanguages - 1);
    Clamp("Stage_Open", Stage_Open, 0, Game_Date::Stage_Max - 1);
    // Unlike the levels, this count may equal the table's size, one past its last index.
    Clamp("Syakin_Cnt", Syakin_Cnt, 0, static_cast<int>(Game_Date::Syakin_Hensai.size()));

    // Counters only ever count up from 0.
    constexpr int kMost = std::numeric_limits<int>::max();
    Clamp("ReviewCnt", ReviewCnt, 0, kMost);
    Clamp("Ad_Jisya_Cnt", Ad_Jisya_Cnt, 0, kMost);
    Clamp("Kaitou_Cnt", Kaitou_Cnt, 0, kMost);
    ClampEach("Book0_Zoo_Cnt", Book0_Zoo_Cnt, 0, kMost);
    ClampEach("Book1_Zoo_Cnt", Book1_Zoo_Cnt, 0, kMost);
    ClampEach("Book2_Zoo_Cnt", Book2_Zoo_Cnt, 0, kMost);
    ClampEach("Book3_Zoo_Cnt", Book3_Zoo_Cnt, 0, kMost);

    // No clock shows a time before the calendar's first tick: such a time reads as none (a finished
    // thaw, an animal whose next feeding starts now).
    constexpr Ticks kLatest = std::numeric_limits<Ticks>::max();
    ClampEach("Capsule_Time", Capsule_Time, Ticks{0}, kLatest);
    ClampEach("Time_Old_Zoo0", Time_Old_Zoo0, Ticks{0}, kLatest);
    ClampEach("Time_Old_Zoo1", Time_Old_Zoo1, Ticks{0}, kLatest);
    ClampEach("Time_Old_Zoo2", Time_Old_Zoo2, Ticks{0}, kLatest);
    ClampEach("Time_Old_Zoo3", Time_Old_Zoo3, Ticks{0}, kLatest);

    BringCapsulesIntoOrder();

    // Removes the bad numbers only; the others keep their order.
    const auto dropped = std::erase_if(Mirelund_Box, [](int number) { return !IsIceNumber(number); });
    if (dropped > 0) {
        engine::Log::Warning(fmt::format("SaveData: {} stored ice numbers outside {}..{} were dropped",
                                         dropped, kFirstIceNumber, kLastIceNumber));
    }
}

// Slots are bought in order, so a bought slot (-1 or an ice number) never follows one not bought (0),
// and the first one comes with every game.
void SaveData::BringCapsulesIntoOrder() {
    const auto bought = [](int held) { return held != kCapsuleLocked; };
    // First pass: a value that is neither a marker nor an ice number becomes an empty bought slot,
    // so the pass below moves it up like any other.
    for (std::size_t slot = 0; slot < Capsule.size(); ++slot) {
        const int held = Capsule[slot];
        if (held == kCapsuleLocked || held == kCapsuleEmpty || IsIceNumber(held)) continue;
        // Only a bought slot ever holds something: the damage took the ice, not the capsule.
        Capsule[slot] = kCapsuleEmpty;
        Capsule_Time[slot] = 0;
        engine::Log::Warning(
            fmt::format("SaveData: capsule {} held {}, which is no ice; it is now empty", slot, held));
    }
    // Bought slots behind an unbought one move up with their thaw times, so no stored ice is lost.
    std::size_t next = 0;
    bool moved = false;
    // next is the first slot not yet taken by a bought one. With A and B as ice numbers, {A, 0, B,
    // -1} becomes {A, B, 0, -1} and then {A, B, -1, 0}; the bought slots keep their order.
    for (std::size_t slot = 0; slot < Capsule.size(); ++slot) {
        if (!bought(Capsule[slot])) continue;
        if (slot != next) {
            std::swap(Capsule[slot], Capsule[next]);
            std::swap(Capsule_Time[slot], Capsule_Time[next]);
            moved = true;
        }
        ++next;
    }
    for (std::size_t slot = next; slot < Capsule.size(); ++slot)
        Capsule_Time[slot] = 0;
    if (moved)
        engine::Log::Warning("SaveData: a bought capsule followed one not bought; the bought ones moved up");
    // The first-run set-up opens the first capsule; without it the player could never thaw again.
    if (Flg && Capsule[0] == kCapsuleLocked) {
        // After the move up, a locked first slot means that no slot was bought at all. Its time is
        // already 0 from the loop above. A record with Flg unset is left alone.
        Capsule[0] = kCapsuleEmpty;
        engine::Log::Warning(
            "SaveData: the first capsule was not bought; every game has it, so it is now empty");
    }
}

// Uses a temporary record, so the live one is not touched.
std::string SaveData::NewRecordJson() {
    return SaveData().ToJson();
}

// Called for bytes that cannot be read or decrypted and for text that FromJson refuses. After a
// successful move the path is free and the next Save creates a new file; after a failed one,
// saving stays blocked until UnloadForTests.
void SaveData::SetAsideUnreadableFile(const std::string& reason) {
    std::string problem;
    const auto aside = engine::DataFile::KeepAside(GetSaveFilePath(), kUnreadableSuffix, problem);
    if (!aside) {
        g_keepUnreadableFile = true;
        engine::Log::Error(
            fmt::format("SaveData: the save file cannot be read ({}) nor moved aside ({}); a new game "
                        "starts and will not be saved over it",
                        reason, problem));
        return;
    }
    engine::Log::Error(fmt::format(
        "SaveData: the save file cannot be read ({}); it was moved to \"{}\" and a new game starts", reason,
        aside->filename().string()));
}
