/*
 * Checks the way from a share request to the platform's share sheet: the picture is first written
 * as a JPEG file, and only then does the bridge get the call that opens the sheet. The tests step
 * a headless game by hand with a recording bridge installed in LCCoreUtils, so the file, the log
 * and the bridge calls can be looked at between frames. They also cover the ends without a sheet:
 * nothing to capture, the editor, and the desktop.
 */
#include "framework/LoomcraftNativeShare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/bridge/RecordingCoreUtilsBridge.h"

using com::quenby::loomcraft::LoomcraftNativeShare;

namespace {

class LoomcraftNativeShareTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<engine::testing::HeadlessGame>();
        auto installed = std::make_unique<RecordingCoreUtilsBridge>();
        installed->nativeUiWorks = true;
        // The raw pointer is taken before the move, because ownership then passes to LCCoreUtils.
        // It must not be used once another bridge is installed.
        bridge = installed.get();
        LCCoreUtils::UseBridge(std::move(installed));
    }
    void TearDown() override {
        LCCoreUtils::UseBridge(nullptr);
        game.reset();
    }
    // Compares the first two bytes with FF D8, the marker that opens every JPEG. A missing file or
    // one shorter than two bytes leaves the stream failed and gives false. The casts matter where
    // char is signed, since 0xFF would then read as -1 and never equal 255.
    static bool IsJpeg(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        char magic[2] = {};
        in.read(magic, 2);
        return in && static_cast<unsigned char>(magic[0]) == 0xFF &&
               static_cast<unsigned char>(magic[1]) == 0xD8;
    }

    std::unique_ptr<engine::testing::HeadlessGame> game;
    RecordingCoreUtilsBridge* bridge = nullptr;
};

TEST_F(LoomcraftNativeShareTest, AScreenShareWritesTheJpegThenOpensTheShareSheet) {
    // The screen a window would show, drawn offscreen.
    auto screen = engine::SdlRenderer::Offscreen(640, 1136);
    engine::Graphics::SetRenderer(screen.get());
    const std::filesystem::path file = engine::Platform::dataFolder() / "datas" / "screencapture.jpg";
    LoomcraftNativeShare::Instance()->ShareScreenShot("Zoo", "Come and see", "https://mirelund.example/");
    // The request only starts the work: nothing may reach the bridge before frames have run.
    EXPECT_TRUE(bridge->calls.empty());
    game->Step(2);
    EXPECT_TRUE(IsJpeg(file));
    EXPECT_TRUE(game->LogContains("create temp screenshot directory"));
    game->StepSeconds(0.3f);
    ASSERT_EQ(bridge->calls.size(), 1u);
    EXPECT_EQ(bridge->calls[0],
              "openShareDialog(【Zoo】\nCome and see https://mirelund.example/, " + file.string() + ")");
    // The renderer belongs to this test, so the global pointer to it has to be cleared before it
    // is destroyed.
    engine::Graphics::SetRenderer(nullptr);
}

TEST_F(LoomcraftNativeShareTest, WithoutAScreenToCaptureNothingIsShared) {
    LoomcraftNativeShare::Instance()->ShareScreenShot("Zoo", "Come and see", "https://mirelund.example/");
    game->StepSeconds(0.5f);
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_TRUE(game->LogContains("no picture to share"));
}

TEST_F(LoomcraftNativeShareTest, AGivenPictureIsSharedAndTheEditorOnlyWritesTheFile) {
    bridge->editor = true;
    auto picture = std::make_shared<engine::Texture>(64, 32, engine::Color::From255(200, 40, 40));
    LoomcraftNativeShare::Instance()->ShareTexture("", "Look", "https://m.example/", picture);
    game->StepSeconds(0.5f);
    EXPECT_TRUE(IsJpeg(LoomcraftNativeShare::PicturePath()));
    EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(LoomcraftNativeShareTest, OnTheDesktopTheShareSheetIsOnlyLogged) {
    LCCoreUtils::UseBridge(nullptr);
    auto picture = std::make_shared<engine::Texture>(8, 8, engine::Color::From255(20, 120, 40));
    LoomcraftNativeShare::Instance()->ShareTexture("Zoo", "Look", "https://m.example/", picture);
    game->StepSeconds(0.5f);
    EXPECT_TRUE(game->LogContains("the desktop has no share sheet; would share"));
    EXPECT_FALSE(game->LogContains("openShareDialog failed"));
}

}  // namespace
