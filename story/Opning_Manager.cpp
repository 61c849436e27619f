/*
 * Runs the opening in two phases. Start books timed calls by name, and right_open, capsel_open and
 * capsel_stop each lead to the next step, so a delay changed in one shifts what follows it.
 * capsel_stop makes the first Kaiwa_Set call; from then on the speaker box drives it, and
 * _kaiwa_cnt alone decides which staging and line come next, until walk_off saves the flag and
 * changes the scene.
 */
#include "story/Opning_Manager.h"

#include <array>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/DateManager.h"
#include "foundation/GameAnalytics.h"
#include "foundation/SaveData.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

// Who speaks each line (Language_Name row, also the voice) and whether the director's figure
// stands beside the box.
struct Line {
    int speaker;
    bool director;
};
// Indexed by _kaiwa_cnt, the same number that picks the Language_Opning row, so the order here
// must match the order of the texts.
constexpr std::array<Line, Opning_Manager::kLines> kSpeakers{
    {{1, false}, {2, false}, {1, false}, {0, true}, {1, false}, {0, true}, {0, true}}};

void SetUgoki(const engine::Ref<engine::Animator>& animator, int ugoki) {
    if (engine::Animator* a = animator.get()) a->SetInteger("Ugoki", ugoki);
}

// A move along x only, keeping the figure's height and depth.
engine::TweenHandle MoveX(engine::GameObject* figure, float x, float seconds) {
    engine::Vector3 to = figure->transform().localPosition;
    to.x = x;
    return engine::Tween::MoveLocal(figure, to, seconds);
}

}  // namespace

// Invoke and the speaker box use the names bound here, so changing one means changing its callers
// too.
void Opning_Manager::Methods(engine::MethodTable<Opning_Manager>& table) {
    table.Bind("Kaiwa_Set", &Opning_Manager::Kaiwa_Set);
    table.Bind("suiteki_put", &Opning_Manager::suiteki_put);
    table.Bind("text_keshi", &Opning_Manager::text_keshi);
    table.Bind("right_open", &Opning_Manager::right_open);
    table.Bind("capsel_open", &Opning_Manager::capsel_open);
    table.Bind("capsel_stop", &Opning_Manager::capsel_stop);
    table.Bind("taimatu_on", &Opning_Manager::taimatu_on);
    table.Require("_taimatuObj", &Opning_Manager::_taimatuObj);
    table.Require("_playerObj", &Opning_Manager::_playerObj);
    table.Require("_text", &Opning_Manager::_text);
    table.Require("_particle", &Opning_Manager::_particle);
    table.Require("_tutorial_Serifu_Manager", &Opning_Manager::_tutorial_Serifu_Manager);
}

void Opning_Manager::Start() {
    SetUgoki(_capsel_animator, 1);
    _taimatuObj->SetActive(false);
    _playerObj->SetActive(false);
    _text->text = Language_Other::Language_Opning(OpningRow::Caption, SaveData::Instance().My_Language);
    Invoke("suiteki_put", 2.0f);
    Invoke("suiteki_put", 5.0f);
    Invoke("text_keshi", 6.0f);
    // Starts the chain: 7 seconds here, 2 in right_open and 2 in capsel_open bring the first line
    // at 11.
    Invoke("right_open", 7.0f);
}

void Opning_Manager::suiteki_put() {
    AudioManager::PlayEffect("Suiteki");
}

void Opning_Manager::text_keshi() {
    _text->text.clear();
}

void Opning_Manager::right_open() {
    SetUgoki(_mask_animator, 1);
    Invoke("capsel_open", 2.0f);
}

void Opning_Manager::capsel_open() {
    _particle->Play();
    SetUgoki(_capsel_animator, 0);
    AudioManager::PlayEffect("Door");
    Invoke("capsel_stop", 2.0f);
}

void Opning_Manager::capsel_stop() {
    _playerObj->SetActive(true);
    _particle->Stop();
    Kaiwa_Set();
}

void Opning_Manager::taimatu_on() {
    _taimatuObj->SetActive(true);
}

void Opning_Manager::Kaiwa_Set() {
    engine::GameObject* entyo = _entyoObj.get();
    switch (_kaiwa_cnt) {
        case 0:
            SetUgoki(_player_animator, 0);
            SetUgoki(_entyo_animator, 0);
            break;
        case 1:
            SetUgoki(_player_animator, 1);
            // The callback holds its own ref to the animator instead of this manager, so it can
            // run without touching a member.
            if (entyo)
                MoveX(entyo, -1.11f, 2.0f).OnComplete([animator = _entyo_animator] {
                    SetUgoki(animator, 3);
                });
            break;
        case 3:
            SetUgoki(_entyo_animator, 0);
            if (entyo)
                MoveX(entyo, -1.83f, 2.0f).OnComplete([animator = _entyo_animator, mask = _mask_animator] {
                    SetUgoki(animator, 2);
                    SetUgoki(mask, 2);
                });
            // Comes on halfway through the 2-second move above, before its callback changes the
            // mask.
            Invoke("taimatu_on", 1.0f);
            break;
        case 4:
            SetUgoki(_player_animator, 2);
            SetUgoki(_entyo_animator, 4);
            break;
        case kLines:
            walk_off();
            break;
        default:
            break;
    }
    if (_kaiwa_cnt < kLines) {
        const Line& line = kSpeakers[static_cast<std::size_t>(_kaiwa_cnt)];
        const int language = SaveData::Instance().My_Language;
        _tutorial_Serifu_Manager->Syoki_Set(Language_Other::Language_Name(line.speaker, language),
                                            Language_Other::Language_Opning(_kaiwa_cnt, language),
                                            gameObject(), "Kaiwa_Set", line.director, line.speaker);
    }
    // Counts past kLines as well, so a ninth call would match no case and show nothing.
    ++_kaiwa_cnt;
}

void Opning_Manager::walk_off() {
    SetUgoki(_entyo_animator, 1);
    engine::GameObject* entyo = _entyoObj.get();
    if (entyo) MoveX(entyo, 2.48f, 4.0f);
    SetUgoki(_player_animator, 3);
    // The player takes over the other figure's height and depth when there is one, else keeps its
    // own, and both head for the same x.
    engine::Vector3 to = entyo ? entyo->transform().localPosition : _playerObj->transform().localPosition;
    to.x = 2.48f;
    engine::Tween::MoveLocal(_playerObj.get(), to, 6.0f);
    // Set before the scene change is requested, so that the next scene finds it.
    SaveData::Instance().Opning = true;
    GameAnalytics::Send(GameAnalytics::kGameDate, "Opning_End", true);
    _tutorial_Serifu_Manager->Serifu_Gamen_End();
    DateManager::ScreenChange(SceneIndex::Zoo);
}
