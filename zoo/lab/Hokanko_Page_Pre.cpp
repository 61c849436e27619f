/*
 * Lets one grid cell send its piece of ice to a capsule or delete it. Message_Syoki_Set gives the
 * cell a position and copies the ice number found there; both actions compare that copy with the
 * saved list through Holds before they erase. Deleting first asks a question whose answer comes
 * back to Message_Sakujyo by name, while thawing acts at once and closes the storage.
 */
#include "zoo/lab/Hokanko_Page_Pre.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/lab/Capsule_Manager.h"
#include "zoo/lab/Hokanko_Manager.h"
#include "zoo/lab/Labo_Btn_Sound.h"

namespace {

constexpr int kDeleteRow = 0;     // Language_Message
constexpr int kNoCapsuleRow = 1;  // Language_Message

}  // namespace

void Hokanko_Page_Pre::Methods(engine::MethodTable<Hokanko_Page_Pre>& table) {
    table.Bind("Btn_Kaitou", &Hokanko_Page_Pre::Btn_Kaitou);
    table.Bind("Btn_Sakujyo", &Hokanko_Page_Pre::Btn_Sakujyo);
    table.Bind("Message_Syoki_Set", &Hokanko_Page_Pre::Message_Syoki_Set);
    table.Bind("Message_Sakujyo", &Hokanko_Page_Pre::Message_Sakujyo);
    table.Bind("Message_Tojiru", &Hokanko_Page_Pre::Message_Tojiru);
    table.Require("_hokanko_Manager", &Hokanko_Page_Pre::_hokanko_Manager);
}

void Hokanko_Page_Pre::Message_Syoki_Set(std::vector<int> send) {
    const std::vector<int>& box = SaveData::Instance().Mirelund_Box;
    // The position is the second value; a short message or a position outside the list leaves the
    // cell as it was.
    if (send.size() < 2 || send[1] < 0 || static_cast<std::size_t>(send[1]) >= box.size()) return;
    _hai = send[1];
    _mirelund = box[static_cast<std::size_t>(_hai)];
    if (!_zoo_image) return;
    _zoo_image->sprite = _zoo_Sprite_Manager ? _zoo_Sprite_Manager->ZooSpriteP(_mirelund) : "";
    _zoo_image->SetNativeSize();
}

bool Hokanko_Page_Pre::Holds() const {
    const std::vector<int>& box = SaveData::Instance().Mirelund_Box;
    // An erase moves the later pieces down by one, so a cell not refilled yet can hold an old
    // position. In {5, 7, 9} the cell for 7 has position 1; once 5 is gone, position 1 holds 9 and
    // the cell is refused.
    if (_hai >= 0 && static_cast<std::size_t>(_hai) < box.size() &&
        box[static_cast<std::size_t>(_hai)] == _mirelund)
        return true;
    engine::Log::Warning(fmt::format("Hokanko_Page_Pre: the ice of position {} is no longer there", _hai));
    return false;
}

void Hokanko_Page_Pre::Ask(int row, std::vector<std::string> btn_moji, const char* message_funtion) {
    if (!_character_Message_Manager) return;
    const std::vector<int> styles(btn_moji.size(), Character_Message_Manager::kStyleNormal);
    _character_Message_Manager->Message_Moji_Set(
        Language_Other::Language_Message(row, Language_Other::Language()), 0, btn_moji, gameObject(),
        message_funtion, false, styles);
}

void Hokanko_Page_Pre::Btn_Kaitou() {
    if (!Holds() || !_capsule_Manager) return;
    // The ice leaves the list only after a capsule has taken it, so a full row of capsules costs
    // the player nothing.
    if (!_capsule_Manager->Capsule_Set(_mirelund)) {
        Ask(kNoCapsuleRow, {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())},
            "Message_Tojiru");
        return;
    }
    std::vector<int>& box = SaveData::Instance().Mirelund_Box;
    box.erase(box.begin() + _hai);
    _hokanko_Manager->Btn_Exit();
}

void Hokanko_Page_Pre::Btn_Sakujyo() {
    Labo_Btn_Sound();
    Ask(kDeleteRow,
        {Language_Other::Language_Btn(BtnRow::Delete, Language_Other::Language()),
         Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())},
        "Message_Sakujyo");
}

void Hokanko_Page_Pre::Message_Sakujyo(int nam) {
    // Delete is the first button in Btn_Sakujyo, hence answer 0. That question is put without a
    // look at the list, so Holds has to pass here before the erase.
    if (nam != 0 || !Holds()) return;
    std::vector<int>& box = SaveData::Instance().Mirelund_Box;
    box.erase(box.begin() + _hai);
    _hokanko_Manager->gamen_set();
}

void Hokanko_Page_Pre::Message_Tojiru(int /*nam*/) {
    Labo_Btn_Sound();
}
