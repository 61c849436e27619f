#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "framework/webview/WebAdInfo.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace com::quenby::loomcraft::webview {

// One recommended game's tile: its picture, and its link opened on a tap.
class GViewButton : public engine::Component, public engine::PointerPressHandler {
  public:
    static constexpr int BaseWidth = 800;
    static constexpr float invertTime = 0.5f;  // a second tap this soon is ignored

    engine::Ref<engine::RawImage> webTexture;
    std::string pUrl;
    std::string textureUrl;
    bool IsClickable = false;

    // Web and store links only (the scheme compared without case).
    static bool IsAllowedLink(std::string_view link);

    void Awake() override;
    void HttpFetch(const WebAdInfo::AdItem& item);
    // False (and the tile hidden) for a picture without width.
    bool SetWebData(std::shared_ptr<engine::Texture> tex, const std::string& clickUrl);
    void OnPointerClick(const engine::PointerEventData& event) override;

  private:
    std::optional<float> lastTime;
};

}  // namespace com::quenby::loomcraft::webview
