/*
 * Counts frames over one second of game time and, when the count is below minFps, tallies the
 * enabled sprites and UI graphics and logs the geometry they amount to.
 */
#include "devaids/PolygonCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

#include <fmt/format.h>

namespace {

constexpr int kQuadVertices = 4;
constexpr int kQuadTriangles = 2;

template <class T>
int CountDrawn() {
    int drawn = 0;
    for (const T* part : engine::GameObject::FindObjectsOfType<T>()) {
        if (part->isActiveAndEnabled()) ++drawn;
    }
    return drawn;
}

}  // namespace

void PolygonCounter::Start() {
    nextTime = engine::Time::time() + 1.0f;
}

void PolygonCounter::Update() {
    ++frameCount;
    if (engine::Time::time() < nextTime) return;
    // At the default floor of 60, 59 frames are reported and 60 are not.
    if (frameCount < minFps) PolygonCount(frameCount);
    frameCount = 0;
    nextTime += 1.0f;
}

void PolygonCounter::PolygonCount(int fps) {
    const int quads = CountDrawn<engine::SpriteRenderer>() + CountDrawn<engine::Graphic>();
    // Three sprites and two graphics make 5 quads: 20 vertices and 10 triangles.
    vertices = quads * kQuadVertices;
    polygons = quads * kQuadTriangles;
    engine::Log::Info(
        fmt::format("Vertices(verts) : {0} , Polygons(Tris) : {1} , FPS : {2} ", vertices, polygons, fps));
}
