#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "foundation/SceneIndex.h"

// The root manager: one for the whole process, made in the boot scene. It runs the first-run
// set-up, applies the saved volumes, saves the record on pause, on quit and on the back key, and
// owns the scene table: every scene change of the game goes through ScreenChange.
class DateManager : public engine::Component {
  public:
    static constexpr std::string_view kTag = "RootMangaer";
    static constexpr std::string_view kAdFacadeTag = "AdMobManager";

    enum class Banner { Unchanged, Show, Hide };
    struct SceneEntry {
        std::string_view name;
        Banner banner;
    };
    // By SceneIndex, the index every screen passes to ScreenChange.
    static constexpr std::array<SceneEntry, 7> kScenes{{
        {"Language_Serect_Start", Banner::Unchanged},
        {"Zoo", Banner::Show},
        {"Tansaku", Banner::Hide},
        {"Labo", Banner::Unchanged},
        {"Story", Banner::Hide},
        {"Opning", Banner::Unchanged},
        {"Ending", Banner::Hide},
    }};

    enum class MusicChange { Unchanged, Play, Stop };
    struct Music {
        MusicChange change = MusicChange::Unchanged;
        std::string track;
        bool operator==(const Music&) const = default;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Saves, switches banner and music, then fades to the scene of that index. Any other index only
    // saves; so does a request while an earlier change is still under way, which is logged.
    static void ScreenChange(int stg);
    static void ScreenChange(SceneIndex scene) { ScreenChange(Index(scene)); }
    // First-run values, then the first save.
    static void Data_syoki();
    // Saves the record once the first-run set-up has happened.
    static void DateSaveAll();
    // The back key (Escape): save and quit.
    void android_Exit();

    // The music of a scene index, from the current record and chosen area.
    static Music MusicFor(int stg);
    static bool IsSceneIndex(int stg) { return stg >= 0 && stg < static_cast<int>(kScenes.size()); }

  private:
    static void SwitchBanner(Banner banner);
    static void SwitchMusic(const Music& music);
};
