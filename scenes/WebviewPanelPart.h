#pragma once

namespace scenes {

// The recommender's panel templates "LCWebview/WebviewPanel_portrait" and "_landscape".
void RegisterWebviewPanels();

}  // namespace scenes
