/*
 * Opens the recommender panel, fills it with tiles and closes it again. ShowWebviewInformation
 * checks the configuration, instantiates the template and calls ShowWebview, which requests the
 * list while a give-up timer runs. A usable reply leads through tryParseData to Loaded, which
 * stops the timer, reveals the panel and starts the countdown; a failure or the timer leads to
 * Unreachable. Both paths end in OnCloseButton_Clicked, which runs the close callback once and
 * destroys the panel, guarded by isClickable and isClicked.
 */
#include "framework/webview/SimpleWebview.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenURL.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkUtils.h"
#include "framework/ads/OrvaneAdAdc.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/webview/GViewButton.h"
#include "framework/webview/OrvaneAdMsgParser.h"

namespace com::quenby::loomcraft::webview {

// A file without "IsShowable" leaves the default, so the panel is shown.
void from_json(const nlohmann::ordered_json& json, SimpleWebview::OrvaneGameAdConf& conf) {
    if (json.contains("IsShowable")) json.at("IsShowable").get_to(conf.IsShowable);
}

namespace {

engine::CanvasGroup* GroupOf(const engine::Ref<engine::GameObject>& canvas) {
    return canvas ? canvas->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void SimpleWebview::ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                           engine::RuntimePlatform platform, std::function<void()> onClose) {
    // Names are percent-encoded so that a "&" or "=" in them cannot split the query. A platform
    // other than IPhone is sent as "android".
    const std::string url = fmt::format("{}/ads/?p={}&b={}&f=json&v={}&c={}", OrvaneAdAdc::EndpointBase(),
                                        platform == engine::RuntimePlatform::IPhone ? "ios" : "android",
                                        OrvaneAdAdc::PercentEncode(packageName), CurrentVersionCode,
                                        OrvaneAdAdc::PercentEncode(channelName));
    ShowWebviewInformation(url, std::move(onClose));
}

void SimpleWebview::ShowWebviewInformation(const std::string& url, std::function<void()> onClose) {
    OrvaneGameAdConf conf;
    const std::string text = LCCoreUtils::ReadTextFileFromAssets(std::string(kConfFile));
    if (!text.empty()) {
        // An empty or unreadable file keeps the defaults, so only an explicit false turns the
        // panel off.
        if (auto read = FrameworkUtils::JsonDeserialize<OrvaneGameAdConf>(text)) conf = *read;
    }
    if (!conf.IsShowable) {
        // The callback also runs when no panel opens, so a caller waiting for the close can go on.
        if (onClose) onClose();
        return;
    }
    // One holder for the process, however often the panel opens.
    engine::GameObject* holder = engine::GameObject::Find(kHolderName);
    if (!holder) {
        holder = engine::GameObject::Create(std::string(kHolderName));
        engine::GameObject::DontDestroyOnLoad(holder);
    }
    const bool landscape = IsLandscape();
    engine::GameObject* panel = engine::Resources::Instantiate(
        fmt::format("{}{}", kTemplate, landscape ? "_landscape" : "_portrait"), holder);
    auto* view = panel->GetComponent<SimpleWebview>();
    if (!view) {
        engine::Log::Error("[SimpleWebview]the panel template has no SimpleWebview");
        engine::GameObject::Destroy(panel);
        if (onClose) onClose();
        return;
    }
    // Set before ShowWebview, which closes the panel at once when there is no network and would
    // otherwise find no callback to run.
    view->onCloseEvent = std::move(onClose);
    view->ShowWebview(url, landscape);
}

void SimpleWebview::TestWebviewInformation() {
    ShowWebviewInformation(OrvaneAdAdc::EndpointBase() + "/ads/?p=ios&b=com.android.test&f=json&v=2&c=orvane",
                           [] {});
}

bool SimpleWebview::IsLandscape() {
    // A square screen counts as portrait.
    return engine::Platform::screenHeight() < engine::Platform::screenWidth();
}

std::string SimpleWebview::GetRuntimePlatform() {
    return LCCoreUtils::Bridge().Platform() == engine::RuntimePlatform::Android ? "android" : "ios";
}

void SimpleWebview::openHPLink(const std::string& url) {
    // The desktop's browser stands in for the partner's link opener.
    if (!engine::OpenURL(url)) engine::Log::Error("[SimpleWebview] openHPLink: call method error.");
}

void SimpleWebview::Awake() {
    if (CloseButton) {
        CloseButton->AddListener(*this, [this] { OnCloseButton_Clicked(); });
    }
    // Kept invisible until Loaded sets alpha to 1, so a panel whose list fails to load closes
    // unseen.
    if (auto* group = GroupOf(WebviewCanvas)) group->alpha = 0.0f;
    OnLocalize();
}

void SimpleWebview::OnLocalize() {
    std::string title = "Recommended\nGames";
    std::string close = "Close";
    switch (engine::Platform::systemLanguage()) {
        case engine::SystemLanguage::Chinese:
            title = "游戏推荐";
            close = "关闭";
            break;
        case engine::SystemLanguage::Japanese:
            title = "おすすめ人気ゲーム";
            close = "閉じる";
            break;
        default:
            break;
    }
    if (TitleText) TitleText->text = title;
    if (CloseButtonText) CloseButtonText->text = close;
}

void SimpleWebview::ShowWebview(const std::string& pUrl, bool /*isLandScape*/) {
    RemoveChildren();
    if (engine::Platform::internetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Log::Error("Application NetworkReachability.NotReachable " + pUrl + " skip loading");
        // The close handler does nothing while isClickable is false, so closing from code has to
        // set it first.
        isClickable = true;
        OnCloseButton_Clicked();
        return;
    }
    // Started before the request so that Loaded finds it to stop even if the reply is handled
    // within the call; started afterwards, it could close a loaded panel.
    StartCoroutine(coroGiveUp(pUrl));
    // The request is made on this panel's behalf and dropped with it.
    TryReachUrl(
        pUrl,
        [this, pUrl](const std::string& text) {
            tryParseData(
                text, [this, pUrl] { Loaded(pUrl); }, [this, pUrl] { Unreachable(pUrl); });
        },
        [this, pUrl](const std::string&) { Unreachable(pUrl); });
}

void SimpleWebview::Unreachable(const std::string& pUrl) {
    engine::Log::Error("Url is not reachable " + pUrl + " skip loading");
    isClickable = true;
    OnCloseButton_Clicked();
}

void SimpleWebview::Loaded(const std::string& pUrl) {
    // Blocks closing until coroShowWebview allows it, 0.2 seconds later.
    isClickable = false;
    Url = pUrl;
    if (WebviewCanvas) {
        if (auto* animator = WebviewCanvas->GetComponent<engine::Animator>())
            animator->SetBool("createDialog", true);
    }
    // The dialog pops up into view from here.
    if (auto* group = GroupOf(WebviewCanvas)) group->alpha = 1.0f;
    // Has to come before coroShowWebview is started, as it would stop that one too.
    StopAllCoroutines();  // the reply came: no more giving up
    StartCoroutine(coroShowWebview());
    if (ContentText) ContentText->text.clear();
}

void SimpleWebview::RemoveChildren() {
    viewButtons.clear();
    if (!ItemContents) return;
    for (int i = 0; i < ItemContents->childCount(); ++i)
        engine::GameObject::Destroy(ItemContents->GetChild(i));
}

void SimpleWebview::TryReachUrl(const std::string& pUrl, std::function<void(const std::string&)> onSuccess,
                                std::function<void(const std::string&)> onFail) {
    OrvaneAdAdc::HTTPReqJson(pUrl, std::move(onSuccess), std::move(onFail), this);
}

void SimpleWebview::tryParseData(const std::string& msg, const std::function<void()>& onSuccess,
                                 const std::function<void()>& onFail) {
    try {
        const WebAdInfo info = OrvaneAdMsgParser::ParseJson(msg);
        // A reply without games counts as a failure, and so does one ParseJson could not read,
        // since both come back with an empty list.
        if (info.Items.empty()) {
            onFail();
            return;
        }
        if (!ItemSample || !ItemContents) throw std::runtime_error("the panel has no tile template");
        for (const WebAdInfo::AdItem& item : info.Items) {
            engine::GameObject* tile =
                engine::Resources::Instantiate(*ItemSample->gameObject(), ItemContents.get());
            tile->SetName("[WebBtn]" + item.Link);
            // Hidden until HttpFetch's callback has its picture; LayoutTiles leaves hidden tiles
            // out, so pictures may arrive in any order.
            tile->SetActive(false);
            auto* button = tile->GetComponent<GViewButton>();
            if (!button) continue;
            button->HttpFetch(item);
            viewButtons.emplace_back(button);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[SimpleWebview]") + error.what());
        onFail();
        return;
    }
    // Outside the try, so an exception thrown while showing the panel is not taken for a bad reply
    // and does not run onFail.
    onSuccess();
}

void SimpleWebview::LayoutTiles() {
    // The upper edge of the next tile, going negative downwards; each tile is placed half its
    // height below it. With heights 600 and 450 the first sits at -300, top becomes -624 after the
    // gap of 24, and the second sits at -849.
    float top = 0.0f;
    for (const engine::Ref<GViewButton>& button : viewButtons) {
        if (!button || !button->gameObject()->activeSelf()) continue;
        auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        rect->SetAnchoredPosition({0.0f, top - rect->sizeDelta.y / 2.0f});
        top -= rect->sizeDelta.y + kTileGap;
    }
}

void SimpleWebview::OnCloseButton_Clicked() {
    if (!isClickable || isClicked) return;
    // Set before the callback, so a close requested from inside it returns at the check above
    // instead of running it again.
    isClicked = true;
    if (onCloseEvent) onCloseEvent();
    isClickable = false;
    engine::GameObject::Destroy(gameObject());
}

engine::Routine SimpleWebview::coroShowWebview() {
    co_await engine::WaitForSeconds(0.2f);
    isClickable = true;
    // Tile taps open at the same moment as the close button, not while the panel is still
    // appearing.
    for (const engine::Ref<GViewButton>& button : viewButtons)
        if (button) button->IsClickable = true;
    co_await selfClose();
}

engine::Routine SimpleWebview::selfClose() {
    // Counts 5 down to 0 with a second at each number, six seconds in all, so the panel closes
    // itself about 6.2 seconds after Loaded.
    for (int count = kCountFrom; count >= 0; --count) {
        if (CountDownText) CountDownText->text = std::to_string(count);
        co_await engine::WaitForSeconds(1.0f);
    }
    if (CountDownText) CountDownText->text = "0";
    if (isClickable) OnCloseButton_Clicked();
}

// The address is taken by value because the coroutine outlives the call; a reference could dangle
// by the time it resumes.
engine::Routine SimpleWebview::coroGiveUp(std::string pUrl) {
    co_await engine::WaitForSecondsRealtime(kGiveUpSeconds);
    // Reached only if Loaded has not stopped the wait within kGiveUpSeconds.
    Unreachable(pUrl);
}

}  // namespace com::quenby::loomcraft::webview
