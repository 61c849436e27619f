#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<bool, int, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

enum class AnalyticsResult { Ok, InvalidData, WriteFailed };

// The custom-event service: each event is one JSON line appended to "analytics.jsonl" in the data
// folder, a log line, and a call to the sink when one is set (tests record events through it).
class Analytics {
  public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    struct Event {
        std::string name;
        AnalyticsParams params;
    };
    using Sink = std::function<void(const Event&)>;

    static AnalyticsResult CustomEvent(std::string_view name, const AnalyticsParams& params = {});
    static void SetSink(Sink sink);
};

// Records every event while it lives (tests).
class AnalyticsRecorder {
  public:
    AnalyticsRecorder();
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    const std::vector<Analytics::Event>& events() const { return events_; }

  private:
    std::vector<Analytics::Event> events_;
};

}  // namespace engine
