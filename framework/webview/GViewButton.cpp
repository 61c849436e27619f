/*
 * Fills one tile with its downloaded picture and opens its link on a tap. HttpFetch asks for the
 * picture, SetWebData sizes the tile and stores the link, and the panel is then told to lay its
 * tiles out again. Taps count only once the panel has set IsClickable.
 */
#include "framework/webview/GViewButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/OrvaneAdAdc.h"
#include "framework/webview/SimpleWebview.h"

namespace com::quenby::loomcraft::webview {

bool GViewButton::IsAllowedLink(std::string_view link) {
    static constexpr std::array<std::string_view, 6> kSchemes = {"http://",      "https://", "market://",
                                                                 "itms-apps://", "itms://",  "weixin://"};
    std::string lower(link.substr(0, 16));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return std::any_of(kSchemes.begin(), kSchemes.end(),
                       [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

void GViewButton::Awake() {
    webTexture = gameObject()->GetComponent<engine::RawImage>();
}

void GViewButton::HttpFetch(const WebAdInfo::AdItem& item) {
    // Copied because the callback may run after the caller's list, which item refers into, is
    // gone.
    const std::string link = item.Link;
    OrvaneAdAdc::HTTPFetchTexture(
        gameObject(), item.Image,
        engine::OwnedBy(*this,
                        [this, link](engine::GameObject* tile, std::unique_ptr<engine::Texture> texture) {
                            if (!tile) return;
                            // Shown before SetWebData, which hides the tile again if the picture
                            // is unusable; the layout then passes over it.
                            tile->SetActive(true);
                            SetWebData(std::move(texture), link);
                            if (auto* view = GetComponentInParent<SimpleWebview>()) view->LayoutTiles();
                        }),
        {});
}

bool GViewButton::SetWebData(std::shared_ptr<engine::Texture> tex, const std::string& clickUrl) {
    if (!webTexture) webTexture = gameObject()->GetComponent<engine::RawImage>();
    // The tile's height follows the picture's shape; a picture without width has none.
    if (!tex || tex->width() <= 0 || !webTexture) {
        engine::Log::Warning("[GViewButton]a tile's picture has no size; the tile stays hidden");
        gameObject()->SetActive(false);
        return false;
    }
    // Multiplied before dividing, as these are integers: a 400x300 picture gives 300 * 800 / 400 =
    // 600.
    const int height = tex->height() * BaseWidth / tex->width();
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        rect->sizeDelta = {static_cast<float>(BaseWidth), static_cast<float>(height)};
    webTexture->texture = std::move(tex);
    pUrl = clickUrl;
    return true;
}

void GViewButton::OnPointerClick(const engine::PointerEventData&) {
    const float now = engine::Time::time();
    // An ignored tap does not move lastTime: of taps at 1.0, 1.3 and 1.6 seconds, the second is
    // dropped and the third counts.
    if (lastTime && now - *lastTime < invertTime) return;
    lastTime = now;
    if (pUrl.empty() || !IsClickable) {
        engine::Log::Info(
            fmt::format("Open http Url OnPointerClick, args:pUrl->{}, IsClickable->{}", pUrl, IsClickable));
        return;
    }
    if (!IsAllowedLink(pUrl)) {
        engine::Log::Warning("[GViewButton]not a link we open: " + pUrl);
        return;
    }
    SimpleWebview::openHPLink(pUrl);
}

}  // namespace com::quenby::loomcraft::webview
