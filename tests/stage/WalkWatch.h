#pragma once

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "stage/Ice.h"
#include "stage/Key_Manager.h"
#include "stage/Player_Manager.h"
#include "stage/Stage_Manager.h"

namespace stagetest {

// Watches the player frame by frame for what a player sees as the walk failing: a player that holds
// a walk whose way is open and stands still, and a player that stands above the floor instead of on
// it.
class WalkWatch {
  public:
    // Resting shapes keep their contact skins apart, 0.01 for each, and a walk riding over a seam
    // lifts the body by a few thousandths: a standing player is no further above its floor.
    static constexpr float kRestingGap = 0.03f;
    // Frames a player stands before its height is judged: a landing settles in a step or two.
    static constexpr int kSettleFrames = 3;

    // `patience`: the frames a walk may stand still with its way open.
    WalkWatch(const Stage_Manager& stage, const Player_Manager& player, const Key_Manager& keys, int patience)
        : stage_(stage), player_(player), keys_(keys), patience_(patience) {
        if (const auto* body = player.GetComponent<engine::BoxCollider2D>()) size_ = body->size();
    }

    // After every frame.
    void Look(int frame) {
        const float x = player_.transform().position().x;
        if (!WayOpen()) {
            stillSince_ = -1;
        } else if (stillSince_ < 0 || std::fabs(x - stillX_) > kMoved) {
            stillSince_ = frame;
            stillX_ = x;
            stuckSaid_ = false;
        } else if (frame - stillSince_ > patience_ && !stuckSaid_) {
            stuckSaid_ = true;
            Fault(frame, fmt::format("walks {} with its way open but stands still",
                                     player_.direction_X < 0.0f ? "left" : "right"));
        }
        // Before the run starts the body hangs where the stage put it, as it should.
        const engine::Rigidbody2D* body = player_.rb2d.get();
        const bool dynamic = body && body->bodyType() == engine::RigidbodyType2D::Dynamic;
        standing_ = player_._ugoki && dynamic ? standing_ + 1 : 0;
        const bool above = standing_ > kSettleFrames && FloorGap() > kRestingGap;
        if (above && !aboveSaid_) Fault(frame, fmt::format("stands {:.3f} above the floor", FloorGap()));
        aboveSaid_ = above;
    }

    const std::vector<std::string>& faults() const { return faults_; }

    // From the feet down to the highest block top under the body; infinite with nothing below.
    float FloorGap() const {
        const engine::Vector3 at = player_.transform().position();
        const float feet = at.y - size_.y / 2;
        float top = -std::numeric_limits<float>::infinity();
        ForEachBlock([&](Ice&, engine::Vector2 centre, engine::Vector2 size) {
            const float blockTop = centre.y + size.y / 2;
            if (std::fabs(centre.x - at.x) < (size.x + size_.x) / 2 && blockTop < feet + kBeside)
                top = std::max(top, blockTop);
        });
        return feet - top;
    }

    // The finger holds a walk, the player stands (or rests on a floor its sensor missed), and neither a
    // block nor the field's end is in its way.
    bool WayOpen() const {
        const float direction = player_.direction_X;
        if (direction == 0.0f || !keys_._move_chk || keys_.Get_Game_Stop()) return false;
        const engine::Rigidbody2D* body = player_.rb2d.get();
        const bool resting = body && std::fabs(body->velocity().y) < kStill && FloorGap() <= kRestingGap;
        if (!player_._ugoki && !resting) return false;
        const engine::Vector3 at = player_.transform().position();
        if (direction < 0.0f && at.x <= stage_.Column_X(-1e6f) + kMoved) return false;
        if (direction > 0.0f && at.x >= stage_.Column_X(1e6f) - kMoved) return false;
        const float ahead = at.x + std::copysign(size_.x / 2 + kAhead, direction);
        for (const float dy : {-0.3f, 0.0f, 0.3f}) {
            if (BlockAt({ahead, at.y + dy * size_.y})) return false;
        }
        return true;
    }

    // The block of the ring at a point, or null.
    Ice* BlockAt(engine::Vector2 point) const {
        Ice* found = nullptr;
        ForEachBlock([&](Ice& ice, engine::Vector2 centre, engine::Vector2 size) {
            if (std::fabs(point.x - centre.x) < size.x / 2 && std::fabs(point.y - centre.y) < size.y / 2)
                found = &ice;
        });
        return found;
    }

  private:
    static constexpr float kMoved = 0.005f;  // less is standing still
    static constexpr float kStill = 0.01f;   // a vertical speed below this is none
    static constexpr float kAhead = 0.05f;   // how far ahead of the body its way is looked at
    static constexpr float kBeside =
        0.05f;  // a block whose top is higher than this over the feet is beside them

    // Every block the body could touch: a cell of the ring that is out and has its box.
    template <typename Visit>
    void ForEachBlock(Visit visit) const {
        for (const auto& ref : stage_.cells()) {
            Ice* ice = ref.get();
            if (!ice || !ice->gameObject()->activeInHierarchy()) continue;
            const engine::BoxCollider2D* box = ice->_boxCollider.get();
            if (!box || !box->enabled()) continue;
            visit(*ice, ice->transform().position().xy(), box->size());
        }
    }

    void Fault(int frame, const std::string& what) {
        const engine::Vector3 at = player_.transform().position();
        faults_.push_back(
            fmt::format("frame {}: the player at x {:.3f}, y {:.3f} {}", frame, at.x, at.y, what));
    }

    const Stage_Manager& stage_;
    const Player_Manager& player_;
    const Key_Manager& keys_;
    int patience_;
    engine::Vector2 size_{0.66f, 0.8f};
    int stillSince_ = -1;
    float stillX_ = 0.0f;
    bool stuckSaid_ = false;
    int standing_ = 0;
    bool aboveSaid_ = false;
    std::vector<std::string> faults_;
};

}  // namespace stagetest
