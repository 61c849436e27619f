#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/SingletonComponent.h"
#include "framework/tracker/LoomcraftTrackerTemplate.h"

namespace com::quenby::loomcraft {

// Owns the one analytics tracker plugin, on its own object kept across scene loads.
class LoomcraftTrackerMgr : public SingletonComponent<LoomcraftTrackerMgr> {
  public:
    void Init();
    LoomcraftTrackerTemplate* GetPlugin();
    std::string GetChannelID() { return GetPlugin()->GetChannelID(); }

    bool isInit = false;

  private:
    // "template" in the framework's other languages; a keyword here.
    engine::Ref<LoomcraftTrackerTemplate> mTemplate;
};

}  // namespace com::quenby::loomcraft
