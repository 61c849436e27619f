/*
 * Writes the version text into the label once at start.
 */
#include "services/ver_Mangaer.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/Kihon.h"

void ver_Mangaer::Start() {
    if (_ver_text) _ver_text->text = std::string(My_Date_Constants::Kihon::Ver);
}
