#pragma once

#include <memory>

namespace engine {

// Base of everything a scene holds (objects and components). Destroying one flips its life token at
// once, so every Ref to it reads as gone, although the memory lives until the end of the frame.
class Object {
  public:
    struct LifeToken {
        bool alive = true;
    };

    Object() : token_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment Destroy is asked for.
    bool alive() const { return token_->alive; }
    const std::shared_ptr<const LifeToken>& lifeToken() const { return constToken_; }

  private:
    friend class World;
    void MarkGone() { token_->alive = false; }

    std::shared_ptr<LifeToken> token_;
    std::shared_ptr<const LifeToken> constToken_ = token_;
};

}  // namespace engine
