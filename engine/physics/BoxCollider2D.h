#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in its object's space, `size` world units before the object's scale. Unless
// a size is set, it fits the SpriteRenderer of its object when it wakes (a cell that gets its box
// back at run time gets its picture's size), else 1 x 1. A bevel cuts its corners off: a box
// sliding along a row of boxes laid side by side then rides over their seams, where a square corner
// can catch on the next box's edge.
class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    // How far each corner's cut reaches along both of its edges, in the box's own units; at most
    // half the shorter side. 0 (the default) keeps the corners square.
    float bevel() const { return bevel_; }
    void SetBevel(float bevel);

    void Awake() override;

  protected:
    void BuildShape(b2PolygonShape& shape, Vector2 centre, float angle, Vector2 scale) const override;

  private:
    Vector2 size_{1.0f, 1.0f};
    float bevel_ = 0.0f;
    bool sizeSet_ = false;
};

}  // namespace engine
