#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ad_Manager;

// The seller who walks in from the left edge to the player, waits while the offer is made, and
// walks off again. Poses of "Ugoki": 3 x kind + 0 walking in, + 1 walking out, + 2 offering.
class Ad_Uriko : public engine::Component {
  public:
    static constexpr float kEdgeX = -4.0f;          // where the seller comes from and goes back to
    static constexpr float kBeside = 0.7f;          // how far left of the player it stops
    static constexpr float kFieldHalfWidth = 3.2f;  // the field's edges, half of 640 reference pixels
    static constexpr int kWalkIn = 0;
    static constexpr int kWalkOut = 1;
    static constexpr int kOffer = 2;

    // Set by the scene (required).
    engine::Ref<Ad_Manager> _ad_Manager;
    engine::Ref<engine::GameObject> _playerObj;
    engine::Ref<engine::Animator> _animator;
    float _speed = 0.5f;  // seconds per unit of distance
    int _nam = 0;         // 0 rope seller, 1 rice-ball seller

    static void Methods(engine::MethodTable<Ad_Uriko>& table);
    // Walks in for seller kind nam and makes the offer on arrival.
    void Syoki_Set(int nam);
    // Walks out; unless `end` is set (the run ends with the seller standing there), the seller
    // leaves the screen and the player gets the controls back.
    void Taijyou_Start(bool end);

    // Keeps the seller on the player's level: the hit that exhausts the player often breaks the
    // block under it, and the seller sets out while the player is still falling.
    void LateUpdate() override;

  private:
    void Pose(int offset);
    engine::Vector3 PlayerPosition() const;
    // Left of the player, or right of it where the field's left edge leaves no room.
    float Stop_X(float playerX) const;
    float WalkSeconds() const;
};
