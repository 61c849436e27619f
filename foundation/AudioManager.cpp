/*
 * Plays one music track and a pool of sound effects, finding clips by name in maps that Awake
 * fills. When music is already playing, PlayBGM stores the new name and starts a fade; Update
 * lowers the volume, and EndFadeOut stops the old track, restores the stored volume and calls
 * PlayBGM again for the waiting one. Awake has to run first, since it sets up the sources and maps
 * the other methods use.
 */
#include "foundation/AudioManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"

void AudioManager::Awake() {
    // A second instance asks for its own destruction and leaves before it adds sources or loads
    // clips.
    if (Instance() != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    engine::GameObject* object = gameObject();
    engine::GameObject::DontDestroyOnLoad(object);
    object->AddComponent<engine::AudioListener>();
    // The one source beyond SE_SOURCE_NUM is for the music.
    for (int i = 0; i < SE_SOURCE_NUM + 1; ++i)
        object->AddComponent<engine::AudioSource>();

    for (engine::AudioSource* source : object->GetComponents<engine::AudioSource>()) {
        source->SetPlayOnAwake(false);
        // The first source found becomes the looping music source, and the continue keeps it out
        // of the effect pool.
        if (!_bgmSource) {
            _bgmSource = source;
            _bgmSource->SetLoop(true);
            _bgmSource->SetVolume(StoredBgmVolume());
            continue;
        }
        source->SetVolume(StoredSeVolume());
        _seSourceList.push_back(source);
    }
    _bgmDic = LoadClips(BGM_PATH);
    _seDic = LoadClips(SE_PATH);
}

AudioManager::ClipMap AudioManager::LoadClips(std::string_view folder) {
    ClipMap clips;
    for (auto& clip : engine::AudioClip::LoadAll(folder)) {
        // Clips are keyed by their own name, which is what callers pass in. Of two clips with the
        // same name in a folder, the later one loaded stays.
        if (clip) clips.insert_or_assign(clip->name(), clip);
    }
    return clips;
}

float AudioManager::StoredBgmVolume() {
    return engine::PlayerPrefs::GetFloat(BGM_VOLUME_KEY, BGM_VOLUME_DEFULT);
}

float AudioManager::StoredSeVolume() {
    return engine::PlayerPrefs::GetFloat(SE_VOLUME_KEY, SE_VOLUME_DEFULT);
}

void AudioManager::Update() {
    if (!_isFadeOut) return;
    // The rate is volume lost per second: at a rate of 0.9, a volume of 0.45 fades out in half a
    // second.
    _bgmSource->SetVolume(_bgmSource->volume() - engine::Time::deltaTime() * _bgmFadeSpeedRate);
    if (_bgmSource->volume() <= 0.0f) EndFadeOut();
}

void AudioManager::EndFadeOut() {
    _bgmSource->Stop();
    // Restored only after the stop, so the old track is not heard jumping back up and the next one
    // does not start silent.
    _bgmSource->SetVolume(StoredBgmVolume());
    _isFadeOut = false;
    if (_nextBGMName.empty()) return;
    // PlayBGM takes a view and clears _nextBGMName itself, so the name is moved to a local string
    // that outlives the call.
    const std::string next = std::move(_nextBGMName);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    _nextBGMName.clear();
    PlayBGM(next, BGM_FADE_SPEED_RATE_HIGH);
}

void AudioManager::PlayBGM(std::string_view bgmName, float fadeSpeedRate) {
    const auto found = _bgmDic.find(bgmName);
    if (found == _bgmDic.end()) {
        engine::Log::Warning(fmt::format("{}という名前のBGMがありません", bgmName));
        return;
    }
    if (!_bgmSource->isPlaying()) {
        _nextBGMName.clear();
        _bgmSource->SetClip(found->second);
        _bgmSource->Play();
        return;
    }
    if (_bgmSource->clip() && _bgmSource->clip()->name() == bgmName) return;
    // A different track requested during a fade replaces the waiting name, so only the latest
    // request starts.
    _nextBGMName = std::string(bgmName);
    StartFadeOut(fadeSpeedRate);
}

void AudioManager::FadeOutBGM(float fadeSpeedRate) {
    // With no name waiting, EndFadeOut leaves the music silent instead of starting another track.
    _nextBGMName.clear();
    StartFadeOut(fadeSpeedRate);
}

void AudioManager::StartFadeOut(float fadeSpeedRate) {
    if (fadeSpeedRate <= 0.0f) {
        // A rate of zero or less would never end the fade, and the next track would never start.
        engine::Log::Warning(fmt::format("AudioManager: fade rate {} is not positive; fading at {}",
                                         fadeSpeedRate, BGM_FADE_SPEED_RATE_HIGH));
        fadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
    }
    _bgmFadeSpeedRate = fadeSpeedRate;
    _isFadeOut = true;
}

void AudioManager::PlayEffect(std::string_view seName) {
    // The request is dropped when there is no instance.
    if (AudioManager* audio = Instance()) audio->PlaySE(seName);
}

void AudioManager::PlaySE(std::string_view seName, float /*delay*/) {
    const auto found = _seDic.find(seName);
    if (found == _seDic.end()) {
        engine::Log::Warning(fmt::format("{}という名前のSEがありません", seName));
        return;
    }
    _nextSEName = std::string(seName);
    // Takes the first idle source. When all are busy the new effect is dropped rather than cutting
    // off one that is playing.
    for (engine::AudioSource* source : _seSourceList) {
        if (source->isPlaying()) continue;
        source->SetClip(found->second);
        source->Play();
        return;
    }
}

void AudioManager::StopBGM() {
    _bgmSource->Stop();
    if (!_isFadeOut) return;
    // A stop is final: the track that was waiting for the fade-out must not start afterwards, and
    // the next track starts at the stored volume, not where the fade left off.
    _isFadeOut = false;
    _nextBGMName.clear();
    _bgmSource->SetVolume(StoredBgmVolume());
}

void AudioManager::StopSE() {
    for (engine::AudioSource* source : _seSourceList)
        source->Stop();
}

void AudioManager::ChangeVolume(float BGMVolume, float SEVolume) {
    _bgmSource->SetVolume(BGMVolume);
    for (engine::AudioSource* source : _seSourceList)
        source->SetVolume(SEVolume);
    // The volumes must be stored as well as applied, because EndFadeOut and StopBGM read the music
    // volume back from the preferences, and Awake reads both.
    engine::PlayerPrefs::SetFloat(BGM_VOLUME_KEY, BGMVolume);
    engine::PlayerPrefs::SetFloat(SE_VOLUME_KEY, SEVolume);
}
