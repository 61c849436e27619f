/*
 * Opens the platform's store entry for the id in _androidID.
 */
#include "services/ReviewManager.h"

#include "engine/platform/OpenURL.h"

void ReviewManager::RequestReview() {
    engine::OpenURL("market://details?id=" + _androidID);
}
