#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace app {

// One line of a scripted input file: "FRAME EVENT ARGS".
struct ScriptedEvent {
    enum class Kind { Down, Move, Up, Click, Escape, Pause, Resume, FocusOn, FocusOff, Quit, Clock };
    int frame = 0;
    Kind kind = Kind::Quit;
    engine::Vector2 point;  // reference units, origin lower-left
    std::string name;       // click
    double seconds = 0.0;   // clock
    int line = 0;
};

struct InputScript {
    std::vector<ScriptedEvent> events;  // in frame order, file order within a frame
    std::vector<std::string> errors;    // one a bad line, with its number

    static InputScript Parse(std::string_view text, std::string_view source);
    static InputScript Load(const std::filesystem::path& file);
};

}  // namespace app
