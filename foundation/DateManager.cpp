/*
 * Ties start-up, saving and scene changes to the one save record. Start fills a new record before
 * it applies the volumes and raises LoadCheck, which the boot router waits for. ScreenChange saves
 * first, then refuses a bad index or a request made during a change, and only after that switches
 * banner and music and hands the scene name to the fade, or straight to the scene manager when
 * there is no fade.
 */
#include "foundation/DateManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "foundation/AudioManager.h"
#include "foundation/FadeInOut.h"
#include "foundation/GameAnalytics.h"
#include "foundation/Game_Date.h"
#include "foundation/Kihon.h"
#include "foundation/MyDontDestroy.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"

using My_Date_Constants::Game_Date;
using My_Date_Constants::Kihon;
using My_Date_Constants::Stage_Date;

void DateManager::Awake() {
    MyDontDestroy::KeepFirstTagged(gameObject(), kTag);
}

void DateManager::Start() {
    engine::Log::SetEnabled(Kihon::Debug_Log_Engine);
    SaveData& save = SaveData::Instance();
    // Flg is false until Data_syoki has run on this record, so later runs neither send the event
    // again nor reset the player's volumes.
    if (!save.Flg) {
        GameAnalytics::Send(GameAnalytics::kGameDate, "GameStart", true);
        Data_syoki();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeVolume(save.Snd_Bgm, save.Snd_Se);
    Kihon::LoadCheck = true;
    engine::Platform::SetKeepAwake(true);
    // Changes the record in memory; the next DateSaveAll stores it.
    if (!save.Ad_Jisya && save.Tyuto_Cnt >= Game_Date::Tyuto_End) save.Ad_Jisya = true;
}

void DateManager::Update() {
    android_Exit();
}

void DateManager::android_Exit() {
    if (!engine::Input::GetKey(engine::Key::Escape)) return;
    DateSaveAll();
    engine::Platform::Quit();
}

void DateManager::OnApplicationPause(bool paused) {
    // Resuming needs no save; going into the background does, since a mobile system may end a
    // paused app without a quit call.
    if (paused) DateSaveAll();
}

void DateManager::OnApplicationQuit() {
    DateSaveAll();
}

void DateManager::Data_syoki() {
    SaveData& save = SaveData::Instance();
    save.ReviewCnt = 0;
    save.Snd_Bgm = 1.0f;
    save.Snd_Se = 1.0f;
    save.Capsule[0] = -1;
    // Must precede DateSaveAll, which writes nothing while Flg is false.
    save.Flg = true;
    DateSaveAll();
}

void DateManager::DateSaveAll() {
    SaveData& save = SaveData::Instance();
    if (save.Flg) save.Save();
}

DateManager::Music DateManager::MusicFor(int stg) {
    switch (stg) {
        case 1:
            return {MusicChange::Play, "Bgm_Zoo"};
        case 2:
            return {MusicChange::Play, fmt::format("Bgm_Tansaku_{}", Stage_Date::Serect_Stage)};
        case 3:
            return {MusicChange::Play, "Bgm_Labo"};
        case 4: {
            // Twelve instalments are listed, so a count of 11 still gives "Bgm_PlayerStory" and 12
            // gives "Bgm_StoryTegami".
            const bool instalmentsLeft =
                SaveData::Instance().Syakin_Cnt < static_cast<int>(Game_Date::Syakin_Hensai.size());
            return {MusicChange::Play, instalmentsLeft ? "Bgm_PlayerStory" : "Bgm_StoryTegami"};
        }
        case 6:
            return {MusicChange::Stop, ""};
        // Indexes 0 and 5, and any number outside the table, leave the music as it is.
        default:
            return {};
    }
}

void DateManager::ScreenChange(int stg) {
    engine::Log::Info(fmt::format("シーンチェンジ呼ばれた{}", stg));
    DateSaveAll();
    if (!IsSceneIndex(stg)) return;

    FadeInOut* fade = FadeInOut::Instance();
    // A second request (a double tap, or a screen that asks while the ending is on its way) would
    // run its caller's work twice or replace the scene already chosen.
    if (fade && fade->changing()) {
        engine::Log::Warning(fmt::format("ScreenChange: a change to \"{}\" is under way; index {} is ignored",
                                         fade->_screen_name, stg));
        return;
    }

    const SceneEntry& entry = kScenes[static_cast<std::size_t>(stg)];
    // Banner and music are switched before the fade starts, while the old scene is still on the
    // screen.
    SwitchBanner(entry.banner);
    SwitchMusic(MusicFor(stg));

    const std::string name(entry.name);
    if (!fade) {
        // Without the fade the game still has to reach its scene.
        engine::SceneManager::LoadScene(name);
        return;
    }
    fade->FadeIn_Start(name);
}

void DateManager::SwitchBanner(Banner banner) {
    if (banner == Banner::Unchanged) return;
    engine::GameObject* facade = engine::GameObject::FindWithTag(kAdFacadeTag);
    if (!facade) return;
    facade->SendMessage(banner == Banner::Show ? "Banner_Show" : "Banner_Hide",
                        engine::SendMessageOptions::DontRequireReceiver);
}

void DateManager::SwitchMusic(const Music& music) {
    if (music.change == MusicChange::Unchanged) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (music.change == MusicChange::Stop) {
        audio->StopBGM();
        return;
    }
    audio->PlayBGM(music.track, 1.0f);
}
