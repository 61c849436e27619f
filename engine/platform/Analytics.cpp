/*
 * Turns a named event into one JSON line and hands the event to the log, then to the sink if one
 * is set, then to the data file. The sink is one function for the whole process, which
 * AnalyticsRecorder points at its own list while it lives. The file comes last, so a failed write
 * is reported after the log and the sink have had the event.
 */
#include "engine/platform/Analytics.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

Analytics::Sink& CurrentSink() {
    static Analytics::Sink sink;
    return sink;
}

nlohmann::json ToJson(const AnalyticsParams& params) {
    // Starts as an object so that an event without parameters gets {} and not null.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : params) {
        std::visit([&](const auto& v) { json[key] = v; }, value);
    }
    return json;
}

}  // namespace

AnalyticsResult Analytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    if (name.empty()) {
        Log::Warning("Analytics: an event without a name is dropped");
        return AnalyticsResult::InvalidData;
    }
    const nlohmann::json line = {{"event", name}, {"ticks", Clock::NowTicks()}, {"params", ToJson(params)}};
    // Replacing invalid UTF-8 keeps one bad text from breaking the whole line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Info(fmt::format("Analytics: {} {}", name,
                          ToJson(params).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    if (const auto& sink = CurrentSink()) sink(Event{std::string(name), params});

    const auto path = Platform::dataFolder() / kFileName;
    std::string problem;
    if (!DataFile::Append(path, text + '\n', problem)) {
        Log::Error(fmt::format("Analytics: cannot append to {}: {}", path.string(), problem));
        return AnalyticsResult::WriteFailed;
    }
    return AnalyticsResult::Ok;
}

void Analytics::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

AnalyticsRecorder::AnalyticsRecorder() {
    // The callback holds this object's address, so the recorder must not be copied. It replaces
    // any sink set before.
    Analytics::SetSink([this](const Analytics::Event& event) { events_.push_back(event); });
}

AnalyticsRecorder::~AnalyticsRecorder() {
    // Takes the callback away before the list it writes to is gone.
    Analytics::SetSink(nullptr);
}

}  // namespace engine
