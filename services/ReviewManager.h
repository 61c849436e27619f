#pragma once

#include <cstdint>
#include <string>

#include "services/SceneSingleton_Review.h"

// The standard edition's store ids and its store page. Nothing in the game asks for it yet.
class ReviewManager : public SceneSingleton_Review<ReviewManager> {
  public:
    std::int32_t _iosID = 0;
    std::string _androidID = "com.example.mirelund";

    bool CanReviewInApp() const { return _canReviewInApp; }

    void Init() override {}
    void RequestReview();

  private:
    bool _canReviewInApp = false;
};
