/*
 * Checks the preference store across saves, simulated restarts and broken files. The tests drive
 * the static XPrefs calls, then look at three places: the xprefs.sav file in the fixture's folder,
 * the backup string in the engine's PlayerPrefs, and the captured log lines. Where a test clears
 * the log before a read, the checks after it speak of that load alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "framework/prefs/CRC32.h"
#include "framework/prefs/XPrefs.h"
#include "framework/prefs/XPrefsRecord.h"
#include "framework/prefs/XPrefsSaveModel.h"
#include "tests/common/LogCapture.h"
#include "tests/framework/FrameworkTestBase.h"

using namespace com::quenby::loomcraft;
namespace fs = std::filesystem;

namespace {

// Has to be the key XPrefs itself uses, because the nested-record test plants a backup under it
// and expects the next start to read it.
const std::string kBackupKey = "xprefs.sav_bkdata";

class XPrefsTest : public FrameworkTest {
  protected:
    // Each event gets a frame of its own, so in a sequence such as Pause, FocusLost the pause has
    // been handled before the focus loss arrives.
    static void Notify(engine::InputEvent::Type type) {
        engine::Input::Enqueue(engine::InputEvent::Of(type));
        Frames(1);
    }
    bool FileSaved() const { return fs::exists(folder / "xprefs.sav"); }
    // Counts lines, not occurrences, so a line that holds the text twice still counts once.
    int LinesContaining(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            logged(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

TEST_F(XPrefsTest, FirstLaunchStartsEmptyAndTheFirstSaveWritesFileAndBackup) {
    // Neither of the two nested folders exists yet, so the save has to create both.
    engine::Platform::SetDataFolder(folder / "not" / "there");
    XPrefs::Init();
    EXPECT_NE(engine::GameObject::Find("[Singleton]XPrefsAppListener"), nullptr);
    EXPECT_FALSE(XPrefs::HasKey("APPSTART_TIMES"));

    XPrefs::Save();
    EXPECT_TRUE(fs::exists(folder / "not" / "there" / "xprefs.sav"));
    EXPECT_EQ(XPrefs::GetSavePath(), folder / "not" / "there" / "xprefs.sav");
    EXPECT_FALSE(engine::PlayerPrefs::GetString(kBackupKey).empty());
}

TEST_F(XPrefsTest, LaunchCountSurvivesARestartWithADamagedFile) {
    XPrefs::SetInt("APPSTART_TIMES", 6);
    XPrefs::Save();
    {
        // Opening with in and out together keeps the old content; out alone would truncate the
        // file. One byte at offset 20 is then overwritten and the length stays the same.
        std::ofstream damage(folder / "xprefs.sav", std::ios::binary | std::ios::in | std::ios::out);
        damage.seekp(20);
        damage.put('#');
    }
    Restart();
    EXPECT_EQ(XPrefs::GetInt("APPSTART_TIMES", 0), 6);
    EXPECT_TRUE(LoggedContaining("is damaged (checksum mismatch)"));
    EXPECT_TRUE(XPrefs::SaveModel().IsLoaded());

    XPrefs::Save();
    Restart();
    ClearLog();
    EXPECT_EQ(XPrefs::GetInt("APPSTART_TIMES", 0), 6);
    EXPECT_TRUE(logged().empty()) << "the repaired file loads cleanly";
}

// A record that passes its header and checksum but whose first member is nested 100,000 arrays
// deep, in the file or only as the backup inside the engine's preferences: the start goes on with
// an empty store, says why once, and the next save is read cleanly.
TEST_F(XPrefsTest, ADeeplyNestedRecordStartsEmptyAndIsSavedOver) {
    // The nesting is balanced and the intPool after it is well formed, with a count of 9. Reading
    // 0 later shows that the whole record was dropped, not just the deep member.
    const std::string payload = R"({"strPool":)" + std::string(100000, '[') + std::string(100000, ']') +
                                R"(,"intPool":{"APPSTART_TIMES":{"Key":"APPSTART_TIMES","Value":9}}})";
    const std::vector<std::uint8_t> record = XPrefsRecord::Build(payload, CRC32::Compute(payload));
    for (const bool inTheFile : {true, false}) {
        SCOPED_TRACE(inTheFile ? "xprefs.sav" : "the backup only");
        fs::remove_all(folder);
        fs::create_directories(folder);
        Restart();
        if (inTheFile) {
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before the first read.
            std::ofstream(folder / "xprefs.sav", std::ios::binary)
                .write(reinterpret_cast<const char*>(record.data()),
                       static_cast<std::streamsize>(record.size()));
        } else {
            engine::PlayerPrefs::SetString(kBackupKey, XPrefsSaveModel::EncodeBase64(record));
            Restart();
        }
        // The load happens at the first read, not in Restart, so clearing here still catches its
        // message.
        ClearLog();

        EXPECT_EQ(XPrefs::GetInt("APPSTART_TIMES", 0), 0);
        EXPECT_EQ(LinesContaining("nested deeper than 512"), 1);
        EXPECT_EQ(LinesContaining("[FrameworkUtils]"), 0);
        EXPECT_EQ(fs::exists(folder / "xprefs.sav.damaged"), inTheFile) << "no backup to restore from";

        XPrefs::SetInt("APPSTART_TIMES", 1);
        XPrefs::Save();
        Restart();
        ClearLog();
        EXPECT_EQ(XPrefs::GetInt("APPSTART_TIMES", 0), 1);
        EXPECT_TRUE(logged().empty());
    }
}

TEST_F(XPrefsTest, SavedLineOnlyWhenSomethingWasStoredOrConfirmed) {
    const testcommon::LogCapture info{engine::LogLevel::Debug};
    XPrefs::SetInt("lc_ad_remove", 1);
    XPrefs::Save();
    XPrefs::Save();
    EXPECT_EQ(info.Count("[XPrefs]data saved"), 1)
        << "a second save without a change writes and logs nothing";
    XPrefs::SetInt("lc_ad_remove", 1);
    XPrefs::Save();
    EXPECT_EQ(info.Count("[XPrefs]data saved"), 2)
        << "the same value again: nothing written, the save still confirmed";
}

TEST_F(XPrefsTest, DeleteAllIsSavedAtOnce) {
    XPrefs::SetInt("inst_interval", 30);
    XPrefs::Save();
    // The Save before this puts the key into storage; without it the key would be missing after
    // the restart whatever DeleteAll did.
    XPrefs::DeleteAll();
    Restart();
    EXPECT_FALSE(XPrefs::HasKey("inst_interval"));
}

TEST_F(XPrefsTest, RefusedFloatIsLoggedAndAnsweredFalse) {
    EXPECT_FALSE(XPrefs::TrySetFloat("volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(LoggedContaining("[XPrefs]cannot set volume"));
    // 0.5 has an exact binary form, so the read below can be compared with plain equality.
    EXPECT_TRUE(XPrefs::TrySetFloat("volume", 0.5f));
    EXPECT_EQ(XPrefs::GetFloat("volume"), 0.5f);
}

TEST_F(XPrefsTest, ListenerSavesOnFocusLostWhilePausedAndOnQuit) {
    struct Step {
        std::vector<engine::InputEvent::Type> events;
        bool saves;
    };
    using T = engine::InputEvent::Type;
    const Step steps[] = {
        {{T::FocusLost}, false},
        {{T::Pause, T::FocusLost}, true},
        {{T::Quit}, true},
    };
    for (const Step& step : steps) {
        Restart();
        // With the old file gone, a file found at the end can only come from a save the listener
        // made. The value set next is an unsaved change, which matters because a save without one
        // writes nothing.
        fs::remove(folder / "xprefs.sav");
        XPrefs::SetInt("APPSTART_TIMES", 2);
        Frames(1);  // the listener starts
        for (T type : step.events)
            Notify(type);
        EXPECT_EQ(FileSaved(), step.saves) << static_cast<int>(step.events.back());
    }
}

}  // namespace
