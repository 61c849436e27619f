/*
 * Exercises a preference store that keeps its content twice: as a checksummed record in a file,
 * and as the same record in Base64 in a backup store. Tests put bytes straight into a temporary
 * folder, load a model from them, and compare values, log lines and both copies after a save. A
 * second model over the same folder and backup plays the part of a restart. The load comes first,
 * because it settles whether the file or the backup is used and whether a damaged file is moved
 * aside.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/TemporaryFolder.h"
#include "framework/OrderedJsonReader.h"
#include "framework/prefs/CRC32.h"
#include "framework/prefs/XPrefsRecord.h"
#include "framework/prefs/XPrefsSaveModel.h"
#include "tests/engine/core/EngineTestBase.h"

using namespace com::quenby::loomcraft;
namespace fs = std::filesystem;

namespace {

const std::string kFile = "xprefs.sav";
const std::string kBackupKey = "xprefs.sav_bkdata";
const std::string kLaunches = "APPSTART_TIMES";

// Backup store held in memory. It counts the calls to Save, which lets a test tell a real write
// from a save that found nothing new.
class MapBackupStore : public XPrefsBackupStore {
  public:
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void Save() override { ++saves; }

    std::map<std::string, std::string> values;
    int saves = 0;
};

using Bytes = std::vector<std::uint8_t>;

Bytes RecordOf(const std::string& payload) {
    // The checksum is computed from whatever payload is given, so a faulty payload passes the CRC
    // check and has to be caught when the JSON is read.
    return XPrefsRecord::Build(payload, CRC32::Compute(payload));
}

Bytes GoodRecord(int launches) {
    return RecordOf(
        R"({"strPool":{},"floatPool":{},"intPool":{"APPSTART_TIMES":{"Key":"APPSTART_TIMES","Value":)" +
        std::to_string(launches) + R"(}},"boolPool":{},"vector2Pool":{},"vector3Pool":{},"IsLoaded":false})");
}

// A record whose first member is nested that many arrays deep, followed by the launch count.
Bytes DeepRecord(int depth) {
    // As many brackets are closed as opened, so the JSON is well formed and its depth alone is the
    // difficulty; a reader that recursed per level could run out of stack.
    return RecordOf(R"({"strPool":)" + std::string(depth, '[') + std::string(depth, ']') +
                    R"(,"intPool":{"APPSTART_TIMES":{"Key":"APPSTART_TIMES","Value":9}}})");
}

// Stores the value lowest byte first, as the record's header does: -5 becomes FB FF FF FF. The
// cast to unsigned makes the shifts work on the plain bit pattern.
void PutInt32(Bytes& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// Reads a record back and answers its launch count, -1 when it is not a sound record.
int LaunchesIn(const Bytes& bytes) {
    const auto parsed = XPrefsRecord::Parse(bytes);
    if (!parsed.ok()) return -1;
    auto json = nlohmann::ordered_json::parse(parsed.payload);
    // On a mutable JSON value, indexing a missing key inserts null and get<int>() then throws. A
    // sound record without a launch count therefore ends in an exception, not in -1.
    return json["intPool"][kLaunches]["Value"].get<int>();
}

Bytes ReadFile(const fs::path& file) {
    // A file that cannot be opened yields an empty vector, not an error.
    std::ifstream in(file, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class XPrefsSaveModelTest : public EngineTest {
  protected:
    // Each call builds a new model over the same folder and backup, which is what a restarted game
    // would see.
    std::unique_ptr<XPrefsSaveModel> Load() {
        auto model = std::make_unique<XPrefsSaveModel>(store);
        model->LoadFromData(dir, kFile);
        return model;
    }
    // Answers whether the completion callback ran. False can mean a failed write or that there was
    // nothing to save; the callback has to run before Save returns, since it refers to a local.
    bool Save(XPrefsSaveModel& model) {
        bool completed = false;
        model.Save(dir, kFile, [&] { completed = true; });
        return completed;
    }
    // Text that does not decode gives an empty vector. Indexing the map also adds an empty entry
    // when no backup was written yet.
    Bytes Backup() { return XPrefsSaveModel::DecodeBase64(store.values[kBackupKey]).value_or(Bytes{}); }

    const engine::testing::TemporaryFolder folder{"mirelund-xprefs"};
    // Has to be declared after the folder, because members are initialised in the order of their
    // declaration.
    const fs::path dir = folder.path();
    MapBackupStore store;
};

struct FileCase {
    const char* name;
    // A function, so the bytes are built when a test asks for them, the very large ones included,
    // and not while the table is being initialised.
    std::function<std::optional<Bytes>()> file;  // nothing: no file at all
};

struct BackupCase {
    const char* name;
    std::function<std::optional<std::string>()> text;  // nothing: never written
    // Whether the store is expected to restore its count from this text.
    bool good;
};

// Where a damaged file still carries a launch count it is 9, while the good backup holds 5. A
// result of 5 thus comes from the backup, 0 from an empty store, and 9 would mean that the damaged
// file was believed.
const FileCase kDamagedFiles[] = {
    {"missing", [] { return std::nullopt; }},
    {"too short", [] { return Bytes{'S', 'A', 'V', 'E', 'D', 'A', 'T', 'A', 0, 0, 0, 0, 0, 0, 0}; }},
    {"wrong magic",
     [] {
         Bytes b = GoodRecord(9);
         // Changes the case of one letter in the mark, which must match exactly.
         b[4] = 'd';
         return b;
     }},
    {"crc mismatch",
     [] {
         Bytes b = GoodRecord(9);
         // Flips one bit of the payload's last byte; mark and length stay right.
         b.back() ^= 0x01;
         return b;
     }},
    {"truncated",
     [] {
         Bytes b = GoodRecord(9);
         // The header still gives the full length, but only half of the record's bytes are left.
         b.resize(b.size() / 2);
         return b;
     }},
    {"negative length",
     [] {
         Bytes b = GoodRecord(9);
         // Offset 12 is the length field, behind 8 bytes of mark and 4 of checksum. Read as
         // unsigned, -5 would be a huge length.
         PutInt32(b, 12, -5);
         return b;
     }},
    {"length beyond the file",
     [] {
         Bytes b = GoodRecord(9);
         // The largest signed 32-bit value: adding the 16 header bytes to it in 32-bit arithmetic
         // would overflow, so the bounds check must not rely on such a sum.
         PutInt32(b, 12, 0x7FFFFFFF);
         return b;
     }},
    {"bad json", [] { return RecordOf(R"({"intPool":{"APPSTART_TIMES":)"); }},
    {"json of the wrong shape",
     [] { return RecordOf(R"({"intPool":{"APPSTART_TIMES":{"Value":"nine"}}})"); }},
    {"nested a million deep", [] { return DeepRecord(1000000); }},
};

const BackupCase kBackups[] = {
    {"good backup", [] { return XPrefsSaveModel::EncodeBase64(GoodRecord(5)); }, true},
    {"no backup", [] { return std::nullopt; }, false},
    {"backup not base64", [] { return std::string("@@not*base64@@"); }, false},
    {"backup with crc mismatch",
     [] {
         Bytes b = GoodRecord(5);
         // Damaged before the encoding, so the Base64 is valid and the fault lies in the record
         // inside.
         b.back() ^= 0x01;
         return XPrefsSaveModel::EncodeBase64(b);
     },
     false},
    {"backup nested a million deep", [] { return XPrefsSaveModel::EncodeBase64(DeepRecord(1000000)); },
     false},
};

// Pairs all ten file states with all five backup states. A missing file counts as a first start if
// there is no backup, so nothing is kept aside for it and no log line is demanded.
TEST_F(XPrefsSaveModelTest, DamagedFileFallsBackToTheBackupAndNeverLosesTheLaunchCount) {
    for (const FileCase& file : kDamagedFiles) {
        for (const BackupCase& backup : kBackups) {
            SCOPED_TRACE(std::string(file.name) + " / " + backup.name);
            fs::remove(dir / kFile);
            store.values.clear();
            ClearLog();
            if (auto bytes = file.file()) WriteFile(dir / kFile, *bytes);
            if (auto text = backup.text()) store.values[kBackupKey] = *text;

            // An earlier pair may have left this copy behind, and its presence is part of what is
            // checked next.
            fs::remove(dir / (kFile + ".damaged"));
            auto model = Load();
            const bool fileExisted = file.file().has_value();
            // Without a backup to restore, the damaged bytes are kept beside the file.
            EXPECT_EQ(fs::exists(dir / (kFile + ".damaged")), fileExisted && !backup.good);
            if (fileExisted && !backup.good) {
                EXPECT_EQ(ReadFile(dir / (kFile + ".damaged")), *file.file());
            }
            // True here stands for a file that was present but unusable. A missing file leaves it
            // false even when the backup was restored, and so does a sound file in the tests
            // below.
            EXPECT_EQ(model->IsLoaded(), fileExisted);
            if (fileExisted) {
                EXPECT_TRUE(LoggedContaining("[XPrefs]")) << "a damaged file is logged";
            }
            EXPECT_EQ(model->GetInt(kLaunches, 0), backup.good ? 5 : 0);

            // The first save after such a start: the good count reaches both copies, nothing
            // overwrites it with an empty store.
            ASSERT_TRUE(Save(*model));
            const int expected = backup.good ? 5 : 0;
            if (backup.good) {
                EXPECT_EQ(LaunchesIn(ReadFile(dir / kFile)), expected);
                EXPECT_EQ(LaunchesIn(Backup()), expected);
            } else {
                // Without a good backup the saved store has no launch count for LaunchesIn to
                // read, so only the soundness of both records is checked.
                EXPECT_TRUE(XPrefsRecord::Parse(ReadFile(dir / kFile)).ok());
                EXPECT_TRUE(XPrefsRecord::Parse(Backup()).ok());
            }
        }
    }
}

TEST_F(XPrefsSaveModelTest, FileBytesFollowTheRecordLayout) {
    auto model = Load();
    model->SetInt(kLaunches, 5);
    ASSERT_TRUE(Save(*model));

    // All pools are written in a fixed order, the empty ones too; the checksum covers exactly this
    // text.
    const std::string payload =
        R"({"strPool":{},"floatPool":{},"intPool":{"APPSTART_TIMES":{"Key":"APPSTART_TIMES","Value":5}},)"
        R"("boolPool":{},"vector2Pool":{},"vector3Pool":{},"IsLoaded":false})";
    // The header is built by hand: 8 bytes of mark, then checksum and payload length with 4 bytes
    // each, lowest byte first, then the payload.
    Bytes expected = {'S', 'A', 'V', 'E', 'D', 'A', 'T', 'A'};
    const auto crc = static_cast<std::uint32_t>(CRC32::Compute(payload));
    for (int i = 0; i < 4; ++i)
        expected.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    for (int i = 0; i < 4; ++i)
        expected.push_back(static_cast<std::uint8_t>(payload.size() >> (8 * i)));
    expected.insert(expected.end(), payload.begin(), payload.end());
    EXPECT_EQ(ReadFile(dir / kFile), expected);
    EXPECT_EQ(Backup(), expected);
    // The write goes through a temporary file beside the target, and none may be left after a
    // successful save.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with(kFile + ".tmp")) << entry.path();
}

TEST_F(XPrefsSaveModelTest, EveryTypeSurvivesARestart) {
    auto model = Load();
    model->SetString("name", "Mirelund ミレ");
    model->SetFloat("volume", 0.1f);
    model->SetBool("muted", true);
    model->SetVector2("v2", {1.5f, -2.0f});
    model->SetVector3("v3", {0.25f, 3.0f, -7.5f});
    ASSERT_TRUE(Save(*model));
    // The float is written in its short form. Widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_NE(model->ToJson().find(R"("Value":0.1})"), std::string::npos) << model->ToJson();

    auto reloaded = Load();
    EXPECT_EQ(reloaded->GetString("name", ""), "Mirelund ミレ");
    EXPECT_EQ(reloaded->GetFloat("volume", 0.0f), 0.1f);
    EXPECT_TRUE(reloaded->GetBool("muted", false));
    EXPECT_EQ(reloaded->GetVector2("v2", {}).y, -2.0f);
    EXPECT_EQ(reloaded->GetVector3("v3", {}).z, -7.5f);
    EXPECT_FALSE(reloaded->IsLoaded());
}

TEST_F(XPrefsSaveModelTest, KeysDifferingOnlyInCaseAreOneEntryKeepingTheFirstForm) {
    auto model = Load();
    model->SetInt("Inst_Interval", 30);
    model->SetInt("inst_interval", 45);
    EXPECT_EQ(model->GetInt("INST_INTERVAL", 0), 45);
    // The second call replaced 30 by 45, yet both the member name and the "Key" field keep the
    // spelling stored first.
    EXPECT_NE(model->ToJson().find(R"("Inst_Interval":{"Key":"Inst_Interval","Value":45})"),
              std::string::npos);
    model->RemoveKey("inst_INTERVAL");
    EXPECT_FALSE(model->HasKey("Inst_Interval"));
}

TEST_F(XPrefsSaveModelTest, UnchangedStoreIsNotWrittenTwice) {
    auto model = Load();
    model->SetInt(kLaunches, 1);
    ASSERT_TRUE(Save(*model));
    const int writes = store.saves;

    EXPECT_FALSE(Save(*model)) << "nothing changed: no write and no completion";
    // Setting an equal value still marks the store as changed, so this save goes as far as
    // comparing contents. It then reports completion, but the backup's save count stays where it
    // was.
    model->SetInt(kLaunches, 1);
    EXPECT_TRUE(Save(*model)) << "same content: completion without a write";
    EXPECT_EQ(store.saves, writes);
}

TEST_F(XPrefsSaveModelTest, FirstSaveOfARunWritesEvenAnUntouchedStore) {
    WriteFile(dir / kFile, GoodRecord(3));
    auto model = Load();
    // Removed after the load, so finding the file again proves a write although no value was set.
    fs::remove(dir / kFile);
    ASSERT_TRUE(Save(*model));
    EXPECT_EQ(LaunchesIn(ReadFile(dir / kFile)), 3);
}

TEST_F(XPrefsSaveModelTest, FailedWriteIsLoggedAndRetriedAtTheNextSave) {
    const fs::path blocked = dir / "blocked";
    WriteFile(blocked, {'x'});  // a file where the folder should be
    // Built directly, because Load() and Save() of the fixture work on the parent folder.
    XPrefsSaveModel model(store);
    model.LoadFromData(blocked, kFile);
    model.SetInt(kLaunches, 2);
    bool completed = false;
    model.Save(blocked, kFile, [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(LoggedContaining("[XPrefs]saving"));
    // The failed save must leave the change pending; otherwise the next call would find nothing to
    // do and the value would be lost at exit.
    EXPECT_TRUE(model.IsChanged());

    // Nothing stands at the path now, so the second save also has to create the folder.
    fs::remove(blocked);
    model.Save(blocked, kFile, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(LaunchesIn(ReadFile(blocked / kFile)), 2);
}

// As on a full disk: every save fails until the cause goes, and only the first says so.
TEST_F(XPrefsSaveModelTest, ASaveThatKeepsFailingIsLoggedOnceAndWorksWhenTheCauseGoes) {
    auto model = Load();
    // Made after the load, so the load logs nothing about it and the single line counted below
    // comes from the saves.
    fs::create_directories(dir / kFile / "inside");  // a folder that no file can replace
    for (int launches = 1; launches <= 100; ++launches) {
        model->SetInt(kLaunches, launches);
        EXPECT_FALSE(Save(*model));
    }
    EXPECT_EQ(std::ranges::count_if(
                  logged(), [](const std::string& line) { return line.starts_with("[XPrefs]saving"); }),
              1);
    EXPECT_EQ(logged().size(), 1u) << logged().back();

    fs::remove_all(dir / kFile);
    EXPECT_TRUE(Save(*model));
    // The last of the values set while saving was failing, so the retries wrote the current
    // content and not that of the first attempt.
    EXPECT_EQ(LaunchesIn(ReadFile(dir / kFile)), 100);
}

TEST_F(XPrefsSaveModelTest, DeleteAllIsPersisted) {
    auto model = Load();
    model->SetInt(kLaunches, 4);
    Save(*model);
    model->DeleteAll();
    ASSERT_TRUE(Save(*model));
    // Had the deletion not been saved, the new model would read the 4 from the file.
    EXPECT_FALSE(Load()->HasKey(kLaunches));
}

TEST_F(XPrefsSaveModelTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    auto model = Load();
    // JSON has no form for infinity or NaN. The refusal comes before anything is stored, so the
    // key does not exist afterwards.
    EXPECT_THROW(model->SetFloat("bad", std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(model->SetVector2("bad", {std::numeric_limits<float>::quiet_NaN(), 0.0f}),
                 std::invalid_argument);
    EXPECT_FALSE(model->HasKey("bad"));
}

// Every stored type at its extremes comes back from the file exactly (floats to the bit, the sign of
// zero included), so nothing the store writes is ever refused when it is read.
TEST_F(XPrefsSaveModelTest, EveryTypeAtItsExtremesSurvivesARestart) {
    using Floats = std::numeric_limits<float>;
    using Ints = std::numeric_limits<std::int32_t>;
    // Pairs a setter with a check of the same value; the key is filled in later, when the cases
    // are numbered.
    struct Case {
        std::string key;
        std::function<void(XPrefsSaveModel&, const std::string&)> set;
        std::function<void(const XPrefsSaveModel&, const std::string&)> expect;
    };
    // These makers capture the value by copy, since the functions outlive the call that builds
    // them. The defaults used when reading differ from the stored values, so a lost entry cannot
    // pass for a correct one.
    const auto text = [](std::string value) {
        return Case{"", [value](XPrefsSaveModel& m, const std::string& k) { m.SetString(k, value); },
                    [value](const XPrefsSaveModel& m, const std::string& k) {
                        EXPECT_EQ(m.GetString(k, "unset"), value);
                    }};
    };
    const auto real = [](float value) {
        return Case{"", [value](XPrefsSaveModel& m, const std::string& k) { m.SetFloat(k, value); },
                    [value](const XPrefsSaveModel& m, const std::string& k) {
                        // Compares bits, because -0.0f == 0.0f holds and would hide a lost sign.
                        EXPECT_EQ(std::bit_cast<std::uint32_t>(m.GetFloat(k, 1.0f)),
                                  std::bit_cast<std::uint32_t>(value))
                            << m.GetFloat(k, 1.0f) << " for " << value;
                    }};
    };
    const auto whole = [](std::int32_t value) {
        return Case{
            "", [value](XPrefsSaveModel& m, const std::string& k) { m.SetInt(k, value); },
            [value](const XPrefsSaveModel& m, const std::string& k) { EXPECT_EQ(m.GetInt(k, 7), value); }};
    };
    const auto flag = [](bool value) {
        return Case{"", [value](XPrefsSaveModel& m, const std::string& k) { m.SetBool(k, value); },
                    [value](const XPrefsSaveModel& m, const std::string& k) {
                        EXPECT_EQ(m.GetBool(k, !value), value);
                    }};
    };
    const auto plane = [](engine::Vector2 value) {
        return Case{"", [value](XPrefsSaveModel& m, const std::string& k) { m.SetVector2(k, value); },
                    [value](const XPrefsSaveModel& m, const std::string& k) {
                        const engine::Vector2 got = m.GetVector2(k, {1.0f, 1.0f});
                        // Two floats fill a 64-bit integer, so both parts are compared at once.
                        // Three floats match no standard integer, so the next maker compares them
                        // one by one.
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(value));
                    }};
    };
    const auto space = [](engine::Vector3 value) {
        return Case{"", [value](XPrefsSaveModel& m, const std::string& k) { m.SetVector3(k, value); },
                    [value](const XPrefsSaveModel& m, const std::string& k) {
                        const engine::Vector3 got = m.GetVector3(k, {1.0f, 1.0f, 1.0f});
                        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.x), std::bit_cast<std::uint32_t>(value.x));
                        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.y), std::bit_cast<std::uint32_t>(value.y));
                        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.z), std::bit_cast<std::uint32_t>(value.z));
                    }};
    };
    // The text with control characters is given its length of 16, since a plain literal would end
    // at the embedded zero. 16777217 is 2^24 + 1, which a float cannot hold, so 16777216 is what
    // gets stored. The denormal values catch a reader or writer that turns very small numbers into
    // zero.
    std::vector<Case> cases = {
        text(""),
        text(std::string(100000, 'x')),
        text(std::string("nul\0inside\x01\x1f\"\\\n\t", 16)),
        text("\U0001D11E ミレ \u0E01\u0E34"),
        real(Floats::max()),
        real(-Floats::max()),
        real(Floats::min()),
        real(Floats::denorm_min()),
        real(-Floats::denorm_min()),
        real(Floats::epsilon()),
        real(-0.0f),
        real(16777217.0f),
        whole(Ints::max()),
        whole(Ints::min()),
        whole(0),
        flag(true),
        flag(false),
        plane({Floats::max(), -Floats::denorm_min()}),
        space({-Floats::max(), Floats::min(), -0.0f}),
    };
    auto model = Load();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].key = "k" + std::to_string(i);
        cases[i].set(*model, cases[i].key);
    }
    const Case odd = text("odd key");
    // An empty key and a key with a quote and a backslash are legal too; the second needs escaping
    // as a JSON member name.
    odd.set(*model, "");
    odd.set(*model, "\"quoted\" \\ key \u0E01");
    model->SetInt(kLaunches, 9);
    ASSERT_TRUE(Save(*model));
    ClearLog();

    auto reloaded = Load();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(logged().empty()) << logged().front();
    EXPECT_FALSE(reloaded->IsLoaded());
    EXPECT_EQ(reloaded->GetInt(kLaunches, 0), 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.expect(*reloaded, c.key);
    }
    odd.expect(*reloaded, "");
    odd.expect(*reloaded, "\"quoted\" \\ key \u0E01");
    EXPECT_EQ(ReadFile(dir / kFile), Backup());
}

// A number that its entry's type cannot hold, as a hand-edited or older file may have: that entry goes,
// with a line saying so, and the rest of the store stays and is saved readable.
TEST_F(XPrefsSaveModelTest, ANumberThatDoesNotFitItsTypeDropsOnlyItsEntry) {
    struct Case {
        const char* pool;
        const char* entry;  // the entry record, keyed "bad"
    };
    // Several values lie just past a limit: 2147483648 is one above the largest 32-bit integer,
    // and 3.4028236e38 is slightly above the largest float. Others exceed even 64 bits or have a
    // fraction. In the vectors a single bad component is enough to drop the whole entry.
    const Case cases[] = {
        {"floatPool", R"({"Key":"bad","Value":1e39})"},
        {"floatPool", R"({"Key":"bad","Value":-1e39})"},
        {"floatPool", R"({"Key":"bad","Value":null})"},  // what an infinite float was once written as
        {"floatPool", R"({"Key":"bad","Value":3.4028236e38})"},
        {"intPool", R"({"Key":"bad","Value":2147483648})"},
        {"intPool", R"({"Key":"bad","Value":-2147483649})"},
        {"intPool", R"({"Key":"bad","Value":18446744073709551615})"},
        {"intPool", R"({"Key":"bad","Value":100000000000000000000})"},
        {"intPool", R"({"Key":"bad","Value":1.5})"},
        {"vector2Pool", R"({"Key":"bad","ValueX":0,"ValueY":1e39})"},
        {"vector3Pool", R"({"Key":"bad","ValueX":0,"ValueY":0,"ValueZ":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        store.values.clear();
        ClearLog();
        // The launch count comes after the bad entry, so the reading went on past it.
        const std::string launches = R"("APPSTART_TIMES":{"Key":"APPSTART_TIMES","Value":9})";
        // For the integer pool both entries go into one object, because a second "intPool" member
        // would repeat the name. Doubled braces are how fmt writes a literal brace.
        const std::string payload =
            std::string(c.pool) == "intPool"
                ? fmt::format(R"({{"intPool":{{"bad":{},{}}}}})", c.entry, launches)
                : fmt::format(R"({{"{}":{{"bad":{}}},"intPool":{{{}}}}})", c.pool, c.entry, launches);
        WriteFile(dir / kFile, RecordOf(payload));

        auto model = Load();
        EXPECT_FALSE(model->HasKey("bad"));
        EXPECT_EQ(model->GetInt(kLaunches, 0), 9);
        EXPECT_FALSE(model->IsLoaded()) << "the record itself is sound";
        ASSERT_EQ(logged().size(), 1u);
        EXPECT_NE(logged().front().find("[XPrefs]dropped the entry bad"), std::string::npos)
            << logged().front();

        ASSERT_TRUE(Save(*model));
        ClearLog();
        auto reloaded = Load();
        // The dropped entry was not written back, so the second load has nothing to report.
        EXPECT_TRUE(logged().empty());
        EXPECT_EQ(reloaded->GetInt(kLaunches, 0), 9);
        EXPECT_FALSE(reloaded->HasKey("bad"));
    }
}

// A string value whose record payload has exactly the given CRC-32: the CRC is affine in the
// payload's bits, so four free bytes in the value can be solved for, retrying until they are plain
// JSON characters.
std::string ValueWithPayloadCrc(std::uint32_t target) {
    // Builds the payload with a real model, so the checksum is taken over the very text a save
    // would write.
    const auto payloadOf = [](const std::string& value) {
        MapBackupStore none;
        XPrefsSaveModel model(none);
        model.SetString("k", value);
        return model.ToJson();
    };
    const auto crcOf = [](const std::string& text) {
        return static_cast<std::uint32_t>(CRC32::Compute(text));
    };
    // Another number in the text changes the checksum and so the patch that is needed. Of 256 byte
    // values 93 are usable; taking the patch bytes as random, about one attempt in 57 succeeds.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const std::string base = "n" + std::to_string(attempt) + "AAAA";
        std::string payload = payloadOf(base);
        // Position of the four trailing 'A' bytes, the ones free to change.
        const std::size_t at = payload.find(base) + base.size() - 4;
        const std::uint32_t baseCrc = crcOf(payload);
        // Linear algebra over GF(2): a basis of the CRC changes, each tagged with its patch bits.
        std::array<std::pair<std::uint32_t, std::uint32_t>, 32> basis{};
        for (int bit = 0; bit < 32; ++bit) {
            std::string flipped = payload;
            flipped[at + bit / 8] = static_cast<char>(flipped[at + bit / 8] ^ (1 << (bit % 8)));
            // Holds the checksum change caused by flipping this one bit, and the bit itself. Such
            // changes combine by XOR, so any set of flips can be worked out from the single ones.
            std::pair<std::uint32_t, std::uint32_t> row{crcOf(flipped) ^ baseCrc, 1u << bit};
            // The slot index is the highest set bit of the change. If the slot is taken, XOR
            // clears that bit and the row moves to a lower slot: with 6 in slot 2, a 5 becomes 3
            // and goes to slot 1. A row that reaches zero adds nothing new.
            while (row.first) {
                auto& slot = basis[std::bit_width(row.first) - 1];
                if (!slot.first) {
                    slot = row;
                    break;
                }
                row = {row.first ^ slot.first, row.second ^ slot.second};
            }
        }
        // Builds the needed change from the top bit down and collects the flips that make it. A
        // remainder means these bits cannot reach the target.
        std::uint32_t want = target ^ baseCrc;
        std::uint32_t patch = 0;
        while (want && basis[std::bit_width(want) - 1].first) {
            const auto& slot = basis[std::bit_width(want) - 1];
            want ^= slot.first;
            patch ^= slot.second;
        }
        if (want) continue;
        std::string value = base;
        bool plain = true;
        for (int i = 0; i < 4; ++i) {
            // The lowest byte of the patch belongs to the first free character, as in the flips
            // above. A patch of 0x0203 turns "AAAA" into "BCAA".
            const char c = static_cast<char>('A' ^ static_cast<char>(patch >> (8 * i)));
            // Quotes, backslashes and control characters would be escaped in the JSON, which would
            // change the payload beyond the four bytes that were solved for.
            plain = plain && c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
            value[base.size() - 4 + i] = c;
        }
        if (plain && crcOf(payloadOf(value)) == target) return value;
    }
    return "";
}

TEST_F(XPrefsSaveModelTest, ContentWhoseChecksumIsTheOldNothingSavedMarkIsStillWritten) {
    // As an unsigned value this is 0xFFFFFF01. A store that used -255 to mean "nothing saved yet"
    // would take this content for already saved and skip the write.
    const std::string value = ValueWithPayloadCrc(static_cast<std::uint32_t>(-255));
    ASSERT_FALSE(value.empty());
    auto model = Load();
    model->SetString("k", value);
    ASSERT_TRUE(Save(*model));
    EXPECT_EQ(CRC32::Compute(model->ToJson()), -255);
    EXPECT_TRUE(XPrefsRecord::Parse(ReadFile(dir / kFile)).ok());
}

// A folder or a pipe named like the file is read neither by an exception nor by waiting for ever: it
// counts as unreadable, and the backup, then an empty store, take over.
TEST_F(XPrefsSaveModelTest, SomethingOtherThanAFileInItsPlaceFallsBackToTheBackupThenEmpty) {
    for (const bool pipe : {false, true}) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(pipe ? "a pipe" : "a folder") +
                         (withBackup ? ", good backup" : ", no backup"));
            // Clears the whole folder, since the round before may have left a pipe, a folder or a
            // copy set aside.
            fs::remove_all(dir);
            fs::create_directories(dir);
            store.values.clear();
            ClearLog();
            if (pipe) {
                // Opening a pipe for reading normally blocks until a writer appears, so the store
                // has to look at the kind of entry before it opens it.
                ASSERT_EQ(::mkfifo((dir / kFile).c_str(), 0600), 0);
            } else {
                fs::create_directories(dir / kFile / "inside");
            }
            if (withBackup) store.values[kBackupKey] = XPrefsSaveModel::EncodeBase64(GoodRecord(5));

            auto model = Load();
            EXPECT_TRUE(LoggedContaining(pipe ? "it is a pipe" : "it is a folder"));
            EXPECT_EQ(model->GetInt(kLaunches, 0), withBackup ? 5 : 0);
            // Without a backup it is moved aside, and the store saves in its place.
            EXPECT_EQ(fs::exists(dir / (kFile + ".damaged")), !withBackup);
            model->SetInt(kLaunches, 6);
            const bool saved = Save(*model);
            // With a backup the folder or pipe is not moved away, so the test asks only that the
            // backup copy holds the new count and leaves the result of the save open.
            EXPECT_EQ(LaunchesIn(Backup()), 6);
            if (!withBackup) {
                EXPECT_TRUE(saved);
                EXPECT_EQ(LaunchesIn(ReadFile(dir / kFile)), 6);
            }
        }
    }
}

TEST_F(XPrefsSaveModelTest, EachDamagedFileIsKeptUnderItsOwnNameAndNeverReplaced) {
    // Both payloads are cut-off JSON under a matching checksum, and they differ so that the kept
    // copies can be told apart.
    const Bytes first = RecordOf(R"({"intPool":)");
    const Bytes second = RecordOf(R"({"strPool":)");
    WriteFile(dir / kFile, first);
    // The model is thrown away; moving the damaged file aside is part of the load.
    Load();
    WriteFile(dir / kFile, second);
    Load();
    EXPECT_EQ(ReadFile(dir / (kFile + ".damaged")), first);
    EXPECT_EQ(ReadFile(dir / (kFile + ".damaged.2")), second);
    EXPECT_TRUE(LoggedContaining(kFile + ".damaged.2"));
}

TEST_F(XPrefsSaveModelTest, ADamagedFileThatCannotBeKeptAsideIsNotSavedOver) {
    // Takes up ".damaged" and ".damaged.2" to ".damaged.100", a hundred names in all, so the store
    // finds none free.
    WriteFile(dir / (kFile + ".damaged"), {});
    for (int number = 2; number <= 100; ++number)
        WriteFile(dir / (kFile + ".damaged." + std::to_string(number)), {});
    const Bytes damaged = RecordOf(R"({"intPool":)");
    WriteFile(dir / kFile, damaged);
    auto model = Load();
    model->SetInt(kLaunches, 2);
    // Saving would destroy the only copy of the damaged bytes, so the store refuses and the new
    // count stays unsaved.
    EXPECT_FALSE(Save(*model));
    EXPECT_EQ(ReadFile(dir / kFile), damaged);
    EXPECT_TRUE(LoggedContaining("[XPrefs]not saved"));
}

TEST_F(XPrefsSaveModelTest, StaleTemporaryFilesOfTheRecordGoAtTheLoad) {
    // The two names differ only in the added ".bak". The second survives, so the clean-up has to
    // match the entire name and not just its beginning.
    WriteFile(dir / (kFile + ".tmp-Zz9Yy8"), {'x'});
    WriteFile(dir / (kFile + ".tmp-Zz9Yy8.bak"), {'x'});
    Load();
    EXPECT_FALSE(fs::exists(dir / (kFile + ".tmp-Zz9Yy8")));
    EXPECT_TRUE(fs::exists(dir / (kFile + ".tmp-Zz9Yy8.bak")));
}

// A store of many keys loads whole, in its order, with the case rule and removal intact (the time
// it takes is in bench/PrefsBench.cpp).
TEST_F(XPrefsSaveModelTest, AStoreOfManyKeysLoadsWholeInItsOrder) {
    constexpr int kKeys = 40000;
    std::string pool;
    for (int i = 0; i < kKeys; ++i)
        pool += fmt::format(R"({}"key{}":{{"Key":"key{}","Value":{}}})", i ? "," : "", i, i, i);
    // The same key again in capitals: one entry, the first form, the later value.
    pool += R"(,"KEY7":{"Key":"KEY7","Value":-7})";
    WriteFile(dir / kFile, RecordOf(R"({"intPool":{)" + pool + "}}"));

    auto model = Load();
    EXPECT_EQ(model->GetInt("Key39999", 0), 39999);
    EXPECT_EQ(model->GetInt("key7", 0), -7);
    // Removes an entry from the middle. Keys behind it must still be found, which an index by
    // position would get wrong if it were not adjusted.
    model->RemoveKey("KEY20000");
    EXPECT_FALSE(model->HasKey("key20000"));
    EXPECT_EQ(model->GetInt("key20001", 0), 20001);
    EXPECT_EQ(model->GetInt("key39999", 0), 39999);
    model->SetInt("key20000", 1);
    ASSERT_TRUE(Save(*model));
    // Read with the order-keeping reader, because the checks below depend on which key comes first
    // and last.
    const auto saved = ReadOrderedJson(XPrefsRecord::Parse(ReadFile(dir / kFile)).payload);
    const auto& ints = saved["intPool"];
    // One key was removed and stored again, and "KEY7" merged into "key7", so the count is back at
    // 40000.
    ASSERT_EQ(ints.size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(ints.begin().key(), "key0");
    EXPECT_EQ((--ints.end()).key(), "key20000") << "a key stored again after its removal comes last";
    EXPECT_EQ(ints["key7"]["Value"], -7);
    EXPECT_FALSE(ints.contains("KEY7"));
}

TEST(XPrefsBase64Test, RoundTripAndStrictDecoding) {
    // Seven bytes leave one over after two groups of three, so the round trip includes padding.
    const Bytes bytes = {0, 1, 2, 250, 251, 252, 253};
    EXPECT_EQ(XPrefsSaveModel::DecodeBase64(XPrefsSaveModel::EncodeBase64(bytes)), bytes);
    EXPECT_EQ(XPrefsSaveModel::EncodeBase64(Bytes{'%', '7', 'B'}), "JTdC");
    // In turn: a length that is no multiple of four, padding inside the text, too much padding, a
    // line break, and the characters of the URL variant.
    for (const char* bad : {"abc", "ab=c", "a===", "ab\ncd==", "ab-_"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(XPrefsSaveModel::DecodeBase64(bad).has_value());
    }
    // The placeholder is valid Base64, but its six bytes are fewer than the 16 of a record header,
    // so it cannot be taken for a record.
    EXPECT_EQ(XPrefsSaveModel::DecodeBase64(XPrefsSaveModel::NoBackup)->size(), 6u);
}

}  // namespace
