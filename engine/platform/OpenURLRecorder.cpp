/*
 * Live recorders form a stack linked through previous_, so they must be destroyed newest first.
 */
#include "engine/platform/OpenURLRecorder.h"

namespace engine {
namespace {
OpenURLRecorder* current = nullptr;
}

OpenURLRecorder::OpenURLRecorder() : previous_(current) {
    current = this;
}

OpenURLRecorder::~OpenURLRecorder() {
    current = previous_;
}

OpenURLRecorder* OpenURLRecorder::Current() {
    return current;
}

}  // namespace engine
