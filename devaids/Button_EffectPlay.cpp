/*
 * Draws a debug button and, when it is pressed, looks up the active scene's name and loads that
 * scene.
 */
#include "devaids/Button_EffectPlay.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/DebugGui.h"

void Button_EffectPlay::OnGUI() {
    if (!engine::DebugGui::Button({20.0f, 40.0f, 80.0f, 20.0f}, " Play")) return;
    nowScene = engine::SceneManager::GetActiveScene().name();
    engine::SceneManager::LoadScene(nowScene);
}
