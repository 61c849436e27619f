#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Platform.h"
#include "framework/webview/WebAdInfo.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace com::quenby::loomcraft::webview {

class GViewButton;

// The partner's game recommender: loads the list from the partner endpoint, shows a picture tile a
// game, counts down and closes itself. Its panel comes from the templates "LCWebview/WebviewPanel"
// + "_portrait" or "_landscape".
class SimpleWebview : public engine::Component {
  public:
    using WebAdInfo = webview::WebAdInfo;
    struct OrvaneGameAdConf {
        bool IsShowable = true;
    };

    static constexpr int CurrentVersionCode = 2;
    static constexpr std::string_view kHolderName = "LCWebviewInformation";
    static constexpr std::string_view kTemplate = "LCWebview/WebviewPanel";
    static constexpr std::string_view kConfFile = "orvane_game_ad.json";
    static constexpr int kCountFrom = 5;
    // A reply that never comes (a status other than success answers nothing) closes the panel.
    static constexpr float kGiveUpSeconds = 4.0f;
    static constexpr float kTileGap = 24.0f;

    // Set by the template.
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> CloseButtonText;
    engine::Ref<engine::Text> ContentText;
    engine::Ref<engine::GameObject> WebViewPanel;
    engine::Ref<engine::GameObject> WebviewCanvas;  // with a canvas group and an animator
    engine::Ref<engine::GameObject> WebviewCamera;
    engine::Ref<engine::GameObject> LoadingIndicator;
    engine::Ref<GViewButton> ItemSample;
    engine::Ref<engine::GameObject> ItemContents;
    engine::Ref<engine::Text> CountDownText;

    std::string Url;
    bool isClickable = false;
    bool isClicked = false;
    std::function<void()> onCloseEvent;
    std::vector<engine::Ref<GViewButton>> viewButtons;

    static void ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                       engine::RuntimePlatform platform, std::function<void()> onClose);
    static void ShowWebviewInformation(const std::string& url, std::function<void()> onClose);
    static void TestWebviewInformation();
    static bool IsLandscape();
    static std::string GetRuntimePlatform();
    static void openHPLink(const std::string& url);

    void Awake() override;
    void OnLocalize();
    void ShowWebview(const std::string& pUrl, bool isLandScape);
    void OnCloseButton_Clicked();
    void SetOnCloseListener(std::function<void()> closeEvent) { onCloseEvent = std::move(closeEvent); }
    // Stacks the tiles that have their picture, top down, in the list's order.
    void LayoutTiles();

  private:
    void RemoveChildren();
    void TryReachUrl(const std::string& pUrl, std::function<void(const std::string&)> onSuccess,
                     std::function<void(const std::string&)> onFail);
    void tryParseData(const std::string& msg, const std::function<void()>& onSuccess,
                      const std::function<void()>& onFail);
    void Loaded(const std::string& pUrl);
    void Unreachable(const std::string& pUrl);
    engine::Routine coroShowWebview();
    engine::Routine selfClose();
    engine::Routine coroGiveUp(std::string pUrl);
};

}  // namespace com::quenby::loomcraft::webview
