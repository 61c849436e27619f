#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class Language_Serect_Manager;

namespace scenes {

// The language picker panel, closed until opened, built under `parent` (a canvas object). The first-start
// scene and the zoo's settings panel each build one.
Language_Serect_Manager* BuildLanguagePicker(engine::GameObject* parent);

// "Language_Serect_Start": the first-start scene, which preselects the device's language and opens the
// picker.
void BuildLanguageSerectStartScene(engine::Scene& scene);

}  // namespace scenes
