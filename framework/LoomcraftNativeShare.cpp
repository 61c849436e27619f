/*
 * Saves a picture to a fixed path and then hands that path, with the texts, to the bridge's share
 * call. ShareTexture and ShareScreenShot both start ShareRoutine, and a null texture there means
 * that the screen is captured. The routine spreads its work over several frames and ends early
 * with an error line if the folder or the picture can't be made.
 */
#include "framework/LoomcraftNativeShare.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "framework/bridge/LCCoreUtils.h"

namespace com::quenby::loomcraft {

std::string LoomcraftNativeShare::PicturePath() {
    return (engine::Platform::dataFolder() / kFolder / kFile).string();
}

void LoomcraftNativeShare::ShareTexture(const std::string& title, const std::string& desc,
                                        const std::string& url,
                                        std::shared_ptr<const engine::Texture> texture) {
    if (!texture) {
        // A missing texture is no error: the screen is shared in its place.
        ShareScreenShot(title, desc, url);
        return;
    }
    StartCoroutine(ShareRoutine(title, desc, url, std::move(texture)));
}

void LoomcraftNativeShare::ShareScreenShot(const std::string& title, const std::string& desc,
                                           const std::string& url) {
    StartCoroutine(ShareRoutine(title, desc, url, nullptr));
}

void LoomcraftNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                                 const std::string& imagePath) {
    // In the editor the routine still saves the picture; only the last step is dropped.
    if (LCCoreUtils::Bridge().IsEditor()) return;
    LCCoreUtils::SocialShare(title, desc, url, imagePath);
}

// Parameters are taken by value because the routine outlives the call that started it; references
// to the caller's strings could dangle after the first wait.
engine::Routine LoomcraftNativeShare::ShareRoutine(std::string title, std::string desc, std::string url,
                                                   std::shared_ptr<const engine::Texture> texture) {
    const std::filesystem::path folder = engine::Platform::dataFolder() / kFolder;
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        engine::Log::Info("create temp screenshot directory");
        // The error_code overloads report failure without throwing. On success the code is
        // cleared, so an error left by the exists check doesn't count.
        std::filesystem::create_directories(folder, error);
        if (error) {
            engine::Log::Error("[LoomcraftNativeShare]cannot create " + folder.string() + ": " +
                               error.message());
            co_return;
        }
    }
    // Waits for the frame to be drawn before the screen is captured.
    co_await engine::WaitForEndOfFrame();
    std::shared_ptr<const engine::Texture> picture = texture;
    if (!picture) picture = engine::Graphics::RenderAndCapture();
    if (!picture || !picture->Save(PicturePath(), engine::ImageFormat::Jpeg)) {
        engine::Log::Error("[LoomcraftNativeShare]no picture to share");
        co_return;
    }
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(0.2f);
    Instance()->Share(title, desc, url, PicturePath());
}

}  // namespace com::quenby::loomcraft
