#pragma once

#include <string>

namespace engine {

// Opens a web link in the desktop's browser. Only http and https links leave the game; store links
// ("market:", "itms-apps:", ...) have no store to go to on the desktop and are logged; anything else
// is refused with a warning. Returns whether the link was handed on.
bool OpenURL(const std::string& url);

}  // namespace engine
