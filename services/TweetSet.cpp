/*
 * Joins a chat group when the button is pressed, and holds a separate path that captures the
 * screen, dims it for a second and shares the picture. ShareRoutine writes the file and leaves the
 * overlay in _imageObj; png_save removes that overlay and passes the same file path on.
 */
#include "services/TweetSet.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Kihon.h"
#include "framework/bridge/LCCoreUtils.h"

void TweetSet::Methods(engine::MethodTable<TweetSet>& table) {
    table.Bind("BtnTweet", &TweetSet::BtnTweet);
    table.Bind("png_save", &TweetSet::png_save);
}

void TweetSet::BtnTweet() {
    LCCoreUtils::JoinQQGroup();
}

void TweetSet::Share() {
    StartCoroutine(ShareRoutine());
}

engine::Routine TweetSet::ShareRoutine() {
    // The capture comes before the overlay is created, so the grey layer is not in the picture.
    co_await engine::WaitForEndOfFrame();
    if (auto shot = engine::Graphics::RenderAndCapture())
        shot->Save(engine::Platform::dataFolder() / kScreenShot);
    engine::GameObject* canvas = engine::GameObject::FindWithTag("Canvas");
    engine::GameObject* flash = engine::GameObject::Create("Image", canvas);
    engine::RectTransform::Add(flash, {0.0f, 0.0f}, _mySize);
    flash->AddComponent<engine::Image>(engine::Color::From255(60, 60, 60, 100));
    _imageObj = flash;
    // Started by name, so png_save must stay bound in Methods.
    Invoke("png_save", 1.0f);
}

void TweetSet::png_save() {
    if (_imageObj) engine::GameObject::Destroy(_imageObj.get());
    LCCoreUtils::SocialShare("", std::string(My_Date_Constants::Kihon::TweetTitle),
                             std::string(My_Date_Constants::Kihon::TweetURL),
                             (engine::Platform::dataFolder() / kScreenShot).string());
}
