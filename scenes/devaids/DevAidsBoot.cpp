/*
 * Creates the screen log object on each call, then, only in test mode, adds the counters and log
 * view if they are missing.
 */
#include "scenes/devaids/DevAidsBoot.h"

#include "devaids/DebugScreenLogManager.h"
#include "devaids/FPSCounter.h"
#include "devaids/LogMenu.h"
#include "devaids/PolygonCounter.h"
#include "engine/core/GameObject.h"
#include "foundation/Kihon.h"
#include "scenes/devaids/DevAidsUi.h"

namespace scenes {

void BuildBootDevAids() {
    using engine::GameObject;
    GameObject::Create("DebugScreenLogManager")->AddComponent<DebugScreenLogManager>();
    if (!My_Date_Constants::Kihon::TestMode) return;
    // FPSCounter stands for the pair: when one is found, no PolygonCounter is added either.
    if (!GameObject::FindObjectOfType<FPSCounter>()) {
        GameObject* counter = GameObject::Create("FPSCounter");
        counter->AddComponent<FPSCounter>();
        counter->AddComponent<PolygonCounter>();
    }
    if (!GameObject::FindObjectOfType<LogMenu>()) AddDevLogView({0, -300}, {600, 420}, false);
}

}  // namespace scenes
