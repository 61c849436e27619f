/*
 * Binds four button handlers by name so that they can be called without a direct reference. The
 * three audio handlers fetch the AudioManager on each press and do nothing while there is none;
 * the fourth asks DateManager to change scene.
 */
#include "devaids/Test_Title.h"

#include "foundation/AudioManager.h"
#include "foundation/DateManager.h"

void Test_Title::Methods(engine::MethodTable<Test_Title>& table) {
    table.Bind("Btn_Review", &Test_Title::Btn_Review);
    table.Bind("Btn_BGM_Start", &Test_Title::Btn_BGM_Start);
    table.Bind("Btn_Bgm_Stop", &Test_Title::Btn_Bgm_Stop);
    table.Bind("Btn_Snd", &Test_Title::Btn_Snd);
}

void Test_Title::Btn_Review() {
    DateManager::ScreenChange(SceneIndex::Tansaku);
}

void Test_Title::Btn_BGM_Start() {
    if (auto* audio = AudioManager::Instance()) audio->PlayBGM("Bgm0", 1.0f);
}

void Test_Title::Btn_Bgm_Stop() {
    if (auto* audio = AudioManager::Instance()) audio->StopBGM();
}

void Test_Title::Btn_Snd() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySE("COIN_GET", 0.0f);
}
