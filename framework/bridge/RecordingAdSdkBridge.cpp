/*
 * Records ad calls and queues their scripted answers until the test delivers them.
 */
#include "framework/bridge/RecordingAdSdkBridge.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"

bool RecordingAdSdkBridge::SetBannerLayoutGravity(int gravity) {
    return Record(fmt::format("setBannerLayoutGravity({})", gravity));
}

bool RecordingAdSdkBridge::Record(std::string call) {
    // Logged before the presence check, so failed calls show up in calls too.
    calls.push_back(call);
    if (!sdkPresent) return false;
    const auto scripted = answers.find(call);
    if (scripted != answers.end())
        pending.insert(pending.end(), scripted->second.begin(), scripted->second.end());
    return true;
}

bool RecordingAdSdkBridge::DeliverAnswers() {
    // The queue is emptied before sending, so answers queued by a receiver during delivery wait
    // for the next call and do not disturb this loop.
    std::vector<Answer> sending = std::move(pending);
    pending.clear();
    bool delivered = true;
    // Send stands first so that && cannot skip it after an earlier failure.
    for (const Answer& answer : sending)
        delivered = Send(answer) && delivered;
    return delivered;
}

bool RecordingAdSdkBridge::Send(const Answer& answer) {
    engine::GameObject* manager = engine::GameObject::Find("LCADEngineMgr");
    if (!manager) return false;
    manager->SendMessage(answer.method, answer.text, engine::SendMessageOptions::DontRequireReceiver);
    return true;
}
