#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SceneSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The game's one sound service, made in the boot scene and kept for the whole process: one music
// track at a time (a change fades the old one out first), effects on a pool of ten sources, clips
// by name, and the two volumes kept in the preference store.
class AudioManager : public SceneSingleton<AudioManager> {
  public:
    static constexpr std::string_view BGM_PATH = "Audio/BGM";
    static constexpr std::string_view SE_PATH = "Audio/SE";
    static constexpr float BGM_FADE_SPEED_RATE_HIGH = 1.0f;
    static constexpr float BGM_FADE_SPEED_RATE_LOW = 0.5f;
    static constexpr int SE_SOURCE_NUM = 10;
    static constexpr std::string_view BGM_VOLUME_KEY = "bgm_volume_key";
    static constexpr float BGM_VOLUME_DEFULT = 1.0f;
    static constexpr std::string_view SE_VOLUME_KEY = "se_volume_key";
    static constexpr float SE_VOLUME_DEFULT = 1.0f;

    using ClipMap = std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>;

    float _bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
    std::string _nextBGMName;
    std::string _nextSEName;
    bool _isFadeOut = false;
    engine::AudioSource* _bgmSource = nullptr;
    std::vector<engine::AudioSource*> _seSourceList;
    ClipMap _bgmDic;
    ClipMap _seDic;

    void Awake() override;
    void Update() override;

    // Starts the track at once when nothing plays, after a fade-out of `fadeSpeedRate` volume units
    // a second when another one plays, and leaves the track alone when it already plays.
    void PlayBGM(std::string_view bgmName, float fadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH);
    // Once, on the first free effect source; dropped when all are busy. The delay is not used.
    void PlaySE(std::string_view seName, float delay = 0.0f);
    // An effect through the scene's audio service; silent where a scene has none (tests, tools).
    static void PlayEffect(std::string_view seName);
    void StopBGM();
    void StopSE();
    void FadeOutBGM(float fadeSpeedRate);
    void ChangeVolume(float BGMVolume, float SEVolume);

    static float StoredBgmVolume();
    static float StoredSeVolume();

  private:
    static ClipMap LoadClips(std::string_view folder);
    void StartFadeOut(float fadeSpeedRate);
    void EndFadeOut();
};
