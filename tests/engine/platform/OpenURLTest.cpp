/*
 * Checks which addresses OpenURL opens and which it refuses, comparing its return value and the
 * recorder's list with a table of cases. Web links pass, whatever the case of their scheme, while
 * other schemes and web links with a space or a line break do not.
 */
#include "engine/platform/OpenURL.h"

#include "engine/core/Log.h"
#include "engine/platform/OpenURLRecorder.h"
#include "tests/common/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OpenURL, OnlyWebLinksLeaveTheGame) {
    struct Case {
        std::string url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://example.com/support.html", true},
        {"HTTP://example.com/news", true},
        {"market://details?id=com.example.zoo", false},
        {"itms-apps://itunes.apple.com/app/id1", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"", false},
    };
    engine::OpenURLRecorder recorder;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(engine::OpenURL(c.url), c.opened) << c.url;
        // Expected keeps the order of the cases, so the comparison at the end also catches an
        // address that was opened although the call returned false.
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(recorder.Opened(), expected);
}

TEST(OpenURL, StoreLinkIsLoggedOnTheDesktop) {
    testcommon::LogCapture log{engine::LogLevel::Debug};
    engine::OpenURLRecorder recorder;
    engine::OpenURL("market://details?id=com.example.zoo");
    log.Stop();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("market://details?id=com.example.zoo"), std::string::npos);
    EXPECT_TRUE(recorder.Opened().empty());
}

}  // namespace
