/*
 * Shows a banner for one random row of the content server's list. Start settles whether the object
 * stays; ad_set turns the canvas on with the panel hidden, and Banner_DL runs two downloads in
 * turn, first the list and then one picture. The panel is revealed only once the picture has
 * arrived, so a failed step never reveals it. ListArrived fills _ad_nam and _ad_url, which Bnt_DL
 * uses for the analytics event and the link.
 */
#include "services/Ad_Jisya_Manager.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/OpenURL.h"
#include "engine/ui/RawImage.h"
#include "foundation/AudioManager.h"
#include "foundation/GameAnalytics.h"
#include "foundation/Kihon.h"
#include "foundation/SaveData.h"
#include "foundation/Web_Date.h"
#include "framework/webview/GViewButton.h"
#include "services/DeveloperContentServer.h"

using My_Date_Constants::Kihon;

void Ad_Jisya_Manager::Methods(engine::MethodTable<Ad_Jisya_Manager>& table) {
    table.Bind("ad_set", &Ad_Jisya_Manager::ad_set);
    table.Bind("Banner_DL", &Ad_Jisya_Manager::Banner_DL);
    table.Bind("Bnt_DL", &Ad_Jisya_Manager::Bnt_DL);
    table.Bind("Btn_Exit", &Ad_Jisya_Manager::Btn_Exit);
    table.Require("_canvas", &Ad_Jisya_Manager::_canvas);
    table.Require("_ad_jisya", &Ad_Jisya_Manager::_ad_jisya);
    table.Require("_ad_RawImage", &Ad_Jisya_Manager::_ad_RawImage);
}

void Ad_Jisya_Manager::Start() {
    SaveData& save = SaveData::Instance();
    if (!save.Ad_Jisya || DeveloperContentServer::partnerEdition) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    _canvas->SetActive(false);
    save.Ad_Jisya_Cnt = engine::math::SaturatingAdd(save.Ad_Jisya_Cnt, 1);
    // With an interval of 5, a count of 11 clears the flag and the object stays; at 10 the flag
    // keeps its value, and the object goes if it is still set.
    if (save.Ad_Jisya_Cnt % My_Date_Constants::Web_Date::Ad_jisya_Kankaku != 0) Kihon::Ad_jisya_chk = false;
    if (Kihon::Ad_jisya_chk) engine::GameObject::Destroy(gameObject());
}

void Ad_Jisya_Manager::ad_set() {
    _canvas->SetActive(true);
    _ad_jisya->SetActive(false);
}

void Ad_Jisya_Manager::Banner_DL() {
    DeveloperContentServer::GetList(kListFile, this,
                                    [this](DeveloperContentServer::Rows rows) { ListArrived(rows); });
}

void Ad_Jisya_Manager::ListArrived(const std::vector<std::vector<std::string>>& rows) {
    if (rows.empty()) return;
    // The number is both the row's index and the picture's: row 3 goes with banner_3.png, so the
    // list's order has to match the pictures. The upper bound must be exclusive, as the result
    // indexes rows directly.
    _ad_nam = engine::Random::Range(0, static_cast<int>(rows.size()));
    const std::vector<std::string>& line = rows[static_cast<std::size_t>(_ad_nam)];
    if (line.size() < 2) return;
    // The list comes from the network: only the links a recommender tile may open.
    if (!com::quenby::loomcraft::webview::GViewButton::IsAllowedLink(line[1])) {
        engine::Log::Warning("the banner's link is not one we open: " + line[1]);
        return;
    }
    _ad_url = line[1];
    DeveloperContentServer::GetPicture(fmt::format("/banner_{}.png", _ad_nam), this,
                                       [this](std::unique_ptr<engine::Texture> picture) {
                                           _ad_RawImage->texture = std::move(picture);
                                           _ad_jisya->SetActive(true);
                                           // Set only once the picture is up, so a failed download
                                           // leaves the flag as it was.
                                           Kihon::Ad_jisya_chk = true;
                                           GameAnalytics::Send(GameAnalytics::kAdJisya, "Ad_Hyouji", _ad_nam);
                                       });
}

void Ad_Jisya_Manager::Bnt_DL() {
    AudioManager::PlayEffect("Btn");
    // Without an accepted link nothing opens, but the press is still reported.
    if (!_ad_url.empty()) engine::OpenURL(_ad_url);
    GameAnalytics::Send(GameAnalytics::kAdJisya, "Ad_DL", _ad_nam);
}

void Ad_Jisya_Manager::Btn_Exit() {
    AudioManager::PlayEffect("Btn");
    _canvas->SetActive(false);
}
