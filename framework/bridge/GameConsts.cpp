/*
 * Builds store links for the platform that the installed core utils bridge reports, so replacing
 * that bridge changes which link comes back. Android links carry the bundle id, iPhone links the
 * fixed store id, and other platforms get the partner site.
 */
#include "framework/bridge/GameConsts.h"

#include <fmt/format.h>

#include "framework/bridge/LCCoreUtils.h"

const std::string& GameConsts::BUNDLE_ID() {
    // The static keeps the first value for the rest of the run, and the returned reference stays
    // valid.
    static const std::string id = engine::Platform::bundleIdentifier();
    return id;
}

std::string GameConsts::GAME_INFO_URL() {
    switch (LCCoreUtils::Bridge().Platform()) {
        case engine::RuntimePlatform::Android:
            return "market://details?id=" + BUNDLE_ID();
        case engine::RuntimePlatform::IPhone:
            return fmt::format("itms-apps://{}/app/id{}", IOS_STORE_HOST, IOS_APPSTORE_APP_ID);
        default:
            return std::string(PARTNER_SITE_ROOT);
    }
}

std::string GameConsts::GAME_REVIEW_URL() {
    switch (LCCoreUtils::Bridge().Platform()) {
        // Android uses the same store page for reviews as for info; only the iPhone has a separate
        // review link.
        case engine::RuntimePlatform::Android:
            return "market://details?id=" + BUNDLE_ID();
        case engine::RuntimePlatform::IPhone:
            return fmt::format(
                "https://{}/WebObjects/MZStore.woa/wa/"
                "viewContentsUserReviews?id={}&pageNumber=0&sortOrdering=2&mt=8",
                IOS_STORE_HOST, IOS_APPSTORE_APP_ID);
        default:
            return std::string(PARTNER_SITE_ROOT);
    }
}
