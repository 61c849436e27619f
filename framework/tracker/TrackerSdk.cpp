/*
 * Holds the process's one installed TrackerSdk, made on first use; Use destroys the one before, so
 * no reference from Current() may be kept across it.
 */
#include "framework/tracker/TrackerSdk.h"

#include "framework/tracker/DesktopTrackerSdk.h"

namespace com::quenby::loomcraft {
namespace {

std::unique_ptr<TrackerSdk>& Installed() {
    static std::unique_ptr<TrackerSdk> sdk = std::make_unique<DesktopTrackerSdk>();
    return sdk;
}

}  // namespace

TrackerSdk& TrackerSdk::Current() {
    return *Installed();
}

void TrackerSdk::Use(std::unique_ptr<TrackerSdk> sdk) {
    Installed() = sdk ? std::move(sdk) : std::make_unique<DesktopTrackerSdk>();
}

}  // namespace com::quenby::loomcraft
