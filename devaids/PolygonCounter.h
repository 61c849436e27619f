#pragma once

#include "engine/core/Component.h"

// Logs what the renderer draws in every second of game time that falls below the frame-rate floor.
// Our renderer draws quads, not meshes: a sprite or a UI element counts as 4 vertices and 2 triangles.
class PolygonCounter : public engine::Component {
  public:
    int vertices = 0;
    int polygons = 0;
    int minFps = 60;
    int frameCount = 0;
    float nextTime = 0.0f;

    void Start() override;
    void Update() override;
    void PolygonCount(int fps);
};
