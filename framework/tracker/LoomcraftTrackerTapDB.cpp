/*
 * Passes user, server and purchase reports on to the current TrackerSdk. InitAndroid reads the
 * settings, starts the SDK, then reports the user and the server, in that order. The purchase
 * hooks do not depend on that start: each asks ChargeRecording and returns silently when it says
 * no.
 */
#include "framework/tracker/LoomcraftTrackerTapDB.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/tracker/TrackerSdk.h"

namespace com::quenby::loomcraft::plugin {
namespace {

constexpr int kRegisteredUser = 1;
constexpr int kMale = 0;

int Cents(float price) {
    return static_cast<int>(std::trunc(price * 100.0f));
}

}  // namespace

bool LoomcraftTrackerTapDB::OnAndroidDevice() {
    const CoreUtilsBridge& bridge = LCCoreUtils::Bridge();
    return !bridge.IsEditor() && bridge.Platform() == engine::RuntimePlatform::Android;
}

bool LoomcraftTrackerTapDB::ChargeRecording() const {
    // The switch is tested first, so with recording turned off the bridge is not asked. The
    // platform test below is wider than OnAndroidDevice, as it also accepts an iPhone.
    if (!enableChargeRecord) return false;
    const CoreUtilsBridge& bridge = LCCoreUtils::Bridge();
    const auto platform = bridge.Platform();
    return !bridge.IsEditor() &&
           (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhone);
}

void LoomcraftTrackerTapDB::InitAndroid() {
    // Start and the manager both lead here, so the flag keeps the SDK from being started twice.
    // Off Android the flag stays false and a later call tests the device again.
    if (m_bInitialized || !OnAndroidDevice()) return;
    m_bInitialized = true;
    mConfig.emplace();
    const std::string text = LCCoreUtils::ReadTextFileFromAssets("TapdbConf.json");
    // Unreadable settings give empty strings here, and the SDK is still started with them.
    mConfig->Config = QTapdbConfig::Load(text);
    TrackerSdk::Current().OnStart(mConfig->Config.TapDB_Tracker_AppID,
                                  mConfig->Config.TapDB_Tracker_ChannelID, LCCoreUtils::GetAppVersion(),
                                  true);
    RecordUser();
    RecordServer(mConfig->Config.TapDB_Tracker_ChannelID);
}

void LoomcraftTrackerTapDB::OnDestroy() {
    // The same device test as at the start, so a plugin that stayed idle elsewhere does not stop
    // an SDK it never started.
    if (OnAndroidDevice()) TrackerSdk::Current().OnStop();
}

std::string LoomcraftTrackerTapDB::GetChannelID() {
    // The fallback holds until InitAndroid has filled mConfig. After that the configured channel
    // is returned, even when it is empty.
    return mConfig ? mConfig->Config.TapDB_Tracker_ChannelID : std::string("orvane");
}

void LoomcraftTrackerTapDB::RecordUser() {
    // One id serves as both user id and user name: a device checksum of "1234" gives
    // "android1234".
    const std::string userId = "android" + LCCoreUtils::GetDeviceCRC();
    TrackerSdk::Current().SetUser(userId, kRegisteredUser, kMale, 0, userId);
}

void LoomcraftTrackerTapDB::RecordServer(const std::string& subChannelID) {
    TrackerSdk::Current().SetServer(subChannelID);
}

void LoomcraftTrackerTapDB::OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId,
                                                    float price, const std::string& currencyType,
                                                    const std::string& paymentMethod) {
    if (!ChargeRecording()) return;
    engine::Log::Warning("Tapdb::OnRecordPurchaseRequest()");
    TrackerSdk::Current().OnChargeRequest(orderId, productId, Cents(price), currencyType, 1, paymentMethod);
}

void LoomcraftTrackerTapDB::OnRecordPurchaseSuccess(const std::string& orderId,
                                                    const std::string& /*productId*/) {
    if (!ChargeRecording()) return;
    engine::Log::Warning("Tapdb::OnRecordPurchaseSuccsee()");
    // Only the order id is passed, so the product and price are known to the service from the
    // earlier request alone.
    TrackerSdk::Current().OnChargeSuccess(orderId);
}

void LoomcraftTrackerTapDB::OnRecordPurchaseFail(const std::string& orderId,
                                                 const std::string& /*productId*/) {
    if (!ChargeRecording()) return;
    engine::Log::Warning("Tapdb::OnRecordPurchaseFail()");
    // The hook receives no cause, so each failure is reported with the same fixed reason.
    TrackerSdk::Current().OnChargeFail(orderId, "Fail");
}

void LoomcraftTrackerTapDB::OnRecordPurchaseSuccessOnly(const std::string& orderId,
                                                        const std::string& productId, float price,
                                                        const std::string& currencyType,
                                                        const std::string& paymentMethod) {
    if (!ChargeRecording()) return;
    engine::Log::Warning("Tapdb::OnRecordPurchaseSuccessOnly()");
    // Carries the full purchase details, as a request does, so this report stands without an
    // earlier one.
    TrackerSdk::Current().OnChargeOnlySuccess(orderId, productId, Cents(price), currencyType, 1,
                                              paymentMethod);
}

}  // namespace com::quenby::loomcraft::plugin
