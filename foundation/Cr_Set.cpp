/*
 * Checks each credit row against the rescue record once, at scene start, and switches off those
 * without a rescue; the others keep the state the scene gave them.
 */
#include "foundation/Cr_Set.h"

#include "engine/core/GameObject.h"
#include "foundation/SaveData.h"

void Cr_Set::Start() {
    const auto& rescued = SaveData::Instance().Book_Kyugo;
    for (std::size_t i = 0; i < _obj.size(); ++i) {
        if (!_obj[i]) continue;
        // The range tests come first, so a missing, negative or too large number never indexes the
        // record.
        const bool known =
            i < _hai.size() && _hai[i] >= 0 && static_cast<std::size_t>(_hai[i]) < rescued.size();
        if (!known) {
            // Without a rescue number the row cannot be shown to have been earned.
            engine::Log::Warning(fmt::format("Cr_Set on {}: row {} has no rescue number; hidden", name(), i));
            _obj[i]->SetActive(false);
            continue;
        }
        if (!rescued[static_cast<std::size_t>(_hai[i])]) _obj[i]->SetActive(false);
    }
}
