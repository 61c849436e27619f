/*
 * Fixture for the ad tests that puts recording doubles in place of the tracker, the core utilities
 * bridge and, on request, the ad SDK. Each double is handed over to the code under test, while a
 * raw pointer or reference stays behind for reading its calls or changing the platform. OnAndroid
 * has to run before the tested code reads its platform or ad configuration.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "framework/ads/OrvaneAdAdc.h"
#include "framework/bridge/AdSdkBridge.h"
#include "framework/bridge/RecordingAdSdkBridge.h"
#include "framework/bridge/RecordingCoreUtilsBridge.h"
#include "framework/tracker/RecordingTrackerSdk.h"
#include "tests/common/LogCapture.h"
#include "tests/framework/FrameworkTestBase.h"

// A desktop by default, with every line of the log, the tracker's events and an assets folder of
// the test's own. OnAndroid turns it into a phone with the fake ad SDK.
class AdsTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto tracker = std::make_unique<com::quenby::loomcraft::RecordingTrackerSdk>();
        // The pointer is taken before the move, which leaves the unique_ptr null; it is valid only
        // while the double stays installed.
        trackerSdk = tracker.get();
        com::quenby::loomcraft::TrackerSdk::Use(std::move(tracker));
        auto bridge = std::make_unique<RecordingCoreUtilsBridge>();
        bridge->platform = engine::RuntimePlatform::Linux;
        device = bridge.get();
        LCCoreUtils::UseBridge(std::move(bridge));
        std::filesystem::create_directories(assets());
        engine::Resources::SetAssetDir(assets());
        // Comes last, so lines logged during set-up don't count in a test.
        heard.Clear();
    }
    void TearDown() override {
        // These settings are static and would otherwise carry over into the next test.
        com::quenby::loomcraft::OrvaneAdAdc::SetEndpointBase("");
        AdSdkBridge::Use(nullptr);
        engine::Resources::SetAssetDir(engine::Resources::SourceAssetDir());
        FrameworkTest::TearDown();
    }

    std::filesystem::path assets() const { return folder / "assets"; }
    void WriteConfig(const std::string& json) const {
        // Opening truncates, so a second call replaces the earlier configuration.
        std::ofstream(assets() / "LCAdConfigData.json") << json;
    }

    // An Android phone whose ad configuration is `config` (none: the asset is missing).
    RecordingAdSdkBridge& OnAndroid(std::optional<std::string> config = R"({"AndroidBannerPlatform":"LCADSDK",
        "AndroidInstPlatform":"LCADSDK","AndroidVideoPlatform":"LCADSDK"})") {
        device->platform = engine::RuntimePlatform::Android;
        if (config) WriteConfig(*config);
        auto sdk = std::make_unique<RecordingAdSdkBridge>();
        auto& kept = *sdk;
        AdSdkBridge::Use(std::move(sdk));
        return kept;
    }

    // "ad_video_show_success" for each "Ad_Analytics" event, in order.
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> events;
        const std::string prefix = "OnEvent(Ad_Analytics, {\"";
        for (const auto& call : trackerSdk->calls) {
            // rfind with position 0 is a starts-with test. The name then runs from the end of the
            // prefix to the next quote: {"ad_video_show_success":... yields ad_video_show_success.
            if (call.rfind(prefix, 0) != 0) continue;
            events.push_back(call.substr(prefix.size(), call.find('"', prefix.size()) - prefix.size()));
        }
        return events;
    }
    int CountLines(std::string_view text) const {
        // Compares whole lines, unlike LoggedLine, which accepts a part.
        return static_cast<int>(std::ranges::count(heard.lines, std::string(text)));
    }
    bool LoggedLine(std::string_view part) const { return heard.Contains(part); }

    com::quenby::loomcraft::RecordingTrackerSdk* trackerSdk = nullptr;
    RecordingCoreUtilsBridge* device = nullptr;
    testcommon::LogCapture heard{engine::LogLevel::Debug};
};
