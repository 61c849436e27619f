/*
 * Turns a custom event into one debug log line: its name, then its properties as compact JSON.
 */
#include "framework/tracker/DesktopTrackerSdk.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace com::quenby::loomcraft {

void DesktopTrackerSdk::OnEvent(const std::string& eventName, const nlohmann::ordered_json& properties) {
    engine::Log::Debug(fmt::format("[TapDB]{} {}", eventName, properties.dump()));
}

}  // namespace com::quenby::loomcraft
