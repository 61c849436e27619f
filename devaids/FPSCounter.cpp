/*
 * Counts updates and adds up their deltaTime, then turns both into a rate whenever the window has
 * passed; OnGUI draws the latest result. Awake also changes frame pacing for the whole process,
 * with vertical sync off and a target of 60.
 */
#include "devaids/FPSCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/DebugGui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kWindow = 0.5f;

int LongSide() {
    return std::max(engine::Platform::screenWidth(), engine::Platform::screenHeight());
}

}  // namespace

void FPSCounter::Awake() {
    engine::Platform::SetVSyncCount(0);
    engine::Platform::SetTargetFrameRate(kTargetFrameRate);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    UpdateUISize();
}

void FPSCounter::UpdateUISize() {
    // A long side of 1136 gives a box of 113 by 37 and a font size of 30, all fractions cut off.
    screenLongSide = LongSide();
    boxRect = {1.0f, 1.0f, static_cast<float>(screenLongSide / 10), static_cast<float>(screenLongSide / 30)};
    style.fontSize = static_cast<int>(static_cast<double>(screenLongSide) / 36.8);
    style.textColor = engine::Color::white();
}

void FPSCounter::Update() {
    ++frameCount;
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime <= kWindow) return;
    // Rounds to one decimal: 31 frames in 0.52 s are 59.615, shown as 59.6.
    frameRate = std::round(frameCount / static_cast<double>(elapsedTime) * 10.0) / 10.0;
    frameCount = 0;
    elapsedTime = 0.0f;
    if (LongSide() != screenLongSide) UpdateUISize();
}

void FPSCounter::OnGUI() {
    engine::DebugGui::Box(boxRect);
    engine::DebugGui::Label(boxRect, fmt::format(" {}fps", frameRate), style);
}
