#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The partner edition's bootstrap: starts the publisher framework once per process, in a fixed order,
// counts online launches and the returns to the foreground. Kept across scene loads; a copy in a
// later scene removes itself before it starts anything.
class OrvaneRec : public engine::Component {
  public:
    static constexpr std::string_view kLaunchKey = "APPSTART_TIMES";
    static constexpr std::string_view kRefocusAction = "OrvaneRec->OnGameRefocused";
    static constexpr float kCountDelaySeconds = 2.0f;
    static constexpr int kMaxLaunches = 100;
    // Launches on which the rating hook is asked.
    static constexpr int kFirstRatedLaunch = 4;
    static constexpr int kLastRatedLaunch = 7;

    // Null (with an error line) while no object carries the bootstrap.
    static OrvaneRec* Instance();

    void Awake() override;
    void OnGameRefocused();
    // Opens the partner's game recommender for this app; the game itself never does.
    static void ShowOrvaneAd();

    // This process's launch count; 0 until the counter has run.
    inline static int app_start_times = 0;
    bool isShownAd = false;
    int count = 0;

  private:
    engine::Routine TryRateStars();
    static void ForgetCountOnReset();

    inline static engine::Ref<OrvaneRec> _rec;
};
