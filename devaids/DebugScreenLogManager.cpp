#include "devaids/DebugScreenLogManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/DebugGui.h"
#include "foundation/Kihon.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr float kTop = 200.0f;
constexpr float kBoxHeight = 800.0f;
// The toggle stands in the top band beside the frame-rate box, clear of every screen's controls
// (at the right edge it lay over the zoo's rescue button and the ice field). Laid out for a screen
// whose longer side is 1136 pixels and in proportion on others, as the frame-rate box is.
constexpr engine::Rect kButton{120.0f, 1.0f, 80.0f, 50.0f};
constexpr float kLayoutLongSide = 1136.0f;
constexpr int kFontSize = 24;

// "HH:mm:ss" of the local clock.
std::string ClockText() {
    constexpr std::int64_t kTicksPerDay = 24LL * 3600 * engine::Clock::kTicksPerSecond;
    std::int64_t ticks = engine::Clock::NowTicks() % kTicksPerDay;
    // The remainder takes the sign of the dividend, so a negative tick count needs one day added:
    // one second before zero becomes 23:59:59.
    if (ticks < 0) ticks += kTicksPerDay;
    const std::int64_t seconds = ticks / engine::Clock::kTicksPerSecond;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void DebugScreenLogManager::ForgetOnReset() {
    // The overlay's state belongs to one run of the game: a fresh engine starts without it.
    static const bool hook = (engine::Engine::AddResetHook(&ResetForTests), true);
    (void)hook;
}

void DebugScreenLogManager::Awake() {
    ForgetOnReset();
    if (!My_Date_Constants::Kihon::Debug_Log_Screen) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    if (engine::GameObject::FindWithTag(_tagName)) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    gameObject()->SetTag(std::string(_tagName));
    engine::GameObject::DontDestroyOnLoad(gameObject());
    _debug_test = gameObject()->activeInHierarchy();
}

void DebugScreenLogManager::AddLog(std::string_view str) {
    if (!_debug_test) return;
    // The new line goes in front of the old text. Its size tag asks for 18 in place of the style's
    // 24, which relies on richText being on in OnGUI.
    _logText = fmt::format("<size=18>{}: {}</size>\n{}", ClockText(), str, _logText);
}

void DebugScreenLogManager::OnGUI() {
    if (!_debug_test) return;
    const float width = static_cast<float>(engine::Platform::screenWidth());
    const float scale =
        static_cast<float>(std::max(engine::Platform::screenWidth(), engine::Platform::screenHeight())) /
        kLayoutLongSide;
    const engine::Rect button{kButton.x * scale, kButton.y * scale, kButton.width * scale,
                              kButton.height * scale};
    if (engine::DebugGui::Button(button, fmt::format("ログ{}", _logBtn ? "True" : "False")))
        _logBtn = !_logBtn;
    if (!_logBtn) return;
    const engine::Rect box{0.0f, kTop, width, kBoxHeight};
    engine::DebugGui::Box(box);
    engine::DebugGuiStyle style;
    style.fontSize = kFontSize;
    style.alignment = engine::TextAnchor::UpperLeft;
    style.textColor = engine::Color::white();
    style.richText = true;
    engine::DebugGui::Box(box, _logText, style);
}

void DebugScreenLogManager::ResetForTests() {
    _debug_test = false;
    _logBtn = true;
    _logText.clear();
}
