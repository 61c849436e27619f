/*
 * Maps each listed global event key to its enumerator's name as text, through one switch without
 * state or allocation.
 */
#include "framework/TGlobalEvents.h"

namespace com::quenby::loomcraft {

std::string_view ToString(TGlobalEvents key) {
    // With no default case, compilers can warn when a new enumerator has no name here. The views
    // point at string literals, so callers may keep them.
    switch (key) {
        case TGlobalEvents::PAUSE_GAME:
            return "PAUSE_GAME";
        case TGlobalEvents::LIVE_GAME:
            return "LIVE_GAME";
        case TGlobalEvents::APP_ISBACKGROUND:
            return "APP_ISBACKGROUND";
        case TGlobalEvents::APP_ISFOCUS:
            return "APP_ISFOCUS";
        case TGlobalEvents::UI_LOCALIZE:
            return "UI_LOCALIZE";
        case TGlobalEvents::RECORD_PURCHASE_REQUEST:
            return "RECORD_PURCHASE_REQUEST";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESS:
            return "RECORD_PURCHASE_PURCHASE_SUCCESS";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_FAIL:
            return "RECORD_PURCHASE_PURCHASE_FAIL";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESSONLY:
            return "RECORD_PURCHASE_PURCHASE_SUCCESSONLY";
    }
    // Reached only by a value that matches no case, such as an integer cast to the enum.
    return "";
}

}  // namespace com::quenby::loomcraft
