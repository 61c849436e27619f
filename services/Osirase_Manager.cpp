/*
 * Fetches the news list once at start, fills the panel's text and opens the panel when the id is
 * new. The first row's first column is the id, and the first column of each later row is one line
 * of text. When there is no news to offer, Start removes both the button and this object.
 */
#include "services/Osirase_Manager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "services/DeveloperContentServer.h"

void Osirase_Manager::Methods(engine::MethodTable<Osirase_Manager>& table) {
    table.Bind("Btn_Osirase", &Osirase_Manager::Btn_Osirase);
    table.Require("_osirase", &Osirase_Manager::_osirase);
    table.Require("_text", &Osirase_Manager::_text);
}

void Osirase_Manager::Start() {
    // The news is written in one language only, and there is none without a server.
    if (DeveloperContentServer::partnerEdition || SaveData::Instance().My_Language != 0 ||
        !DeveloperContentServer::Enabled()) {
        if (_btn_oshirase) engine::GameObject::Destroy(_btn_oshirase.get());
        engine::GameObject::Destroy(gameObject());
        return;
    }
    _osirase->SetActive(false);
    _text->text.clear();
    DeveloperContentServer::GetList(
        kNewsFile, this, [this](DeveloperContentServer::Rows rows) { NewsArrived(std::move(rows)); });
}

void Osirase_Manager::NewsArrived(std::vector<std::vector<std::string>> rows) {
    _csvDatas = std::move(rows);
    oshirase_set();
    SaveData& save = SaveData::Instance();
    // The id is not stored before the tutorial is over, so news that arrives earlier can still
    // open the panel at a later start. Only the last id is kept for the comparison.
    if (save.Tyuto_Cnt != My_Date_Constants::Game_Date::Tyuto_End || _csvDatas.empty()) return;
    const std::string& id = _csvDatas.front().front();
    if (id == save.Osirase) return;
    save.Osirase = id;
    _osirase->SetActive(true);
}

void Osirase_Manager::Btn_Osirase(bool chk) {
    AudioManager::PlayEffect("Btn");
    _osirase->SetActive(chk);
}

void Osirase_Manager::oshirase_set() {
    if (!_text) return;
    std::string lines;
    // Rows {7}, {Hello}, {Bye} give Hello and Bye, each ending in a line feed; row 0 is skipped as
    // the id.
    for (std::size_t i = 1; i < _csvDatas.size(); ++i)
        lines += _csvDatas[i].front() + "\n";
    _text->text = std::move(lines);
}
