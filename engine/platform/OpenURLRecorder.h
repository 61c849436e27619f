#pragma once

#include <string>
#include <vector>

namespace engine {

// While one lives, `OpenURL` records the links it would open instead of starting a browser.
class OpenURLRecorder {
  public:
    OpenURLRecorder();
    ~OpenURLRecorder();
    OpenURLRecorder(const OpenURLRecorder&) = delete;
    OpenURLRecorder& operator=(const OpenURLRecorder&) = delete;

    const std::vector<std::string>& Opened() const { return opened_; }

    // The recorder `OpenURL` hands links to, if any.
    static OpenURLRecorder* Current();
    void Record(const std::string& url) { opened_.push_back(url); }

  private:
    OpenURLRecorder* previous_ = nullptr;
    std::vector<std::string> opened_;
};

}  // namespace engine
