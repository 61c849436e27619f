/*
 * Writes the version string from Kihon into the required text label once, at start.
 */
#include "services/ver_Mangaer.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/Kihon.h"

void ver_Mangaer::Methods(engine::MethodTable<ver_Mangaer>& table) {
    table.Require("_ver_text", &ver_Mangaer::_ver_text);
}

void ver_Mangaer::Start() {
    _ver_text->text = std::string(My_Date_Constants::Kihon::Ver);
}
