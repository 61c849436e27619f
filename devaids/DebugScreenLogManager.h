#pragma once

#include <string>
#include <string_view>

#include "engine/ui/DebugGuiBehaviour.h"

// The on-screen log overlay: time-stamped lines fed by explicit calls, newest first, drawn with the
// debug GUI. One per process, kept across scene loads; it exists only when the overlay switch is on.
class DebugScreenLogManager : public engine::DebugGuiBehaviour {
  public:
    static constexpr std::string_view _tagName = "DebugScreenLog";

    void Awake() override;
    void OnGUI() override;

    static void AddLog(std::string_view str);

    // Process-wide state, shared by every overlay there ever was.
    static inline bool _debug_test = false;
    static inline bool _logBtn = true;
    static inline std::string _logText;
    // Forgets the overlay's state, as a new process would; every engine reset does this.
    static void ResetForTests();

  private:
    static void ForgetOnReset();
};
