#pragma once

// The game's scenes by the index that every scene change passes (DateManager::ScreenChange) and that
// DateManager::kScenes lists in this order.
enum class SceneIndex : int {
    Language_Serect_Start = 0,
    Zoo = 1,
    Tansaku = 2,
    Labo = 3,
    Story = 4,
    Opning = 5,
    Ending = 6,
};

constexpr int Index(SceneIndex scene) {
    return static_cast<int>(scene);
}
