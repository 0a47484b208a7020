#include "game/cafe/KaveloNameScript.hpp"

#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/police/PoliceSystemManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav {

namespace {

// Lower case as the filter's entries are written: ASCII letters fold, other bytes stay.
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

void SetPlayerInput(bool on) {
    GameManager* gm = GameManager::Instance();
    if (::kav::PlayerScript* player = gm ? gm->PlayerScript.get() : nullptr) player->CanInput = on;
}

}  // namespace

std::vector<std::string> KaveloNameScript::DefaultBadWords() {
    // Mild insults a teenager hears at school, in Indonesian, Javanese and English, none of them
    // inside an everyday word. "bego" is the front of "begok": both forms are listed.
    return {"anjing", "bangsat",  "kampret", "goblok", "tolol",  "bego",   "begok",  "babi",
            "monyet", "brengsek", "jancuk",  "ndasmu", "dancok", "matamu", "mampus", "sampah",
            "idiot",  "stupid",   "moron",   "dumb",   "trash",  "jerk",   "dork",   "noob"};
}

std::string_view KaveloNameScript::FindBadWord(std::string_view name) const {
    const std::string lowered = Lowered(name);
    for (const std::string& word : badWords)
        if (lowered.find(word) != std::string::npos) return word;
    return {};
}

void KaveloNameScript::Start() { StartRoutine(WaitThenInitialize()); }

kv::Routine KaveloNameScript::WaitThenInitialize() {
    const kv::WaitUntil loaded([] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->IsFinishLoading;
    });
    co_await loaded;
    Initialize();
}

void KaveloNameScript::Initialize() { Show(SaveLoadDataManager::Instance()->playerSaveData().KaveloName); }

void KaveloNameScript::SelectInputField(const std::string&) { SetPlayerInput(false); }
void KaveloNameScript::DeselectInputField(const std::string&) { SetPlayerInput(true); }

void KaveloNameScript::ChangeName() {
    if (!inputField) return;
    const std::string name = inputField->text();
    if (!FindBadWord(name).empty()) {
        // Refused: the stored name and its texts stay, and the police come for the player.
        if (GameManager* gm = GameManager::Instance(); gm && gm->policeManager) gm->policeManager->Ketangkep();
        inputField->SetText("");
        return;
    }
    Show(name);
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    save.playerSaveData().KaveloName = name;
    save.Save(false, false);
}

void KaveloNameScript::Show(const std::string& name) {
    for (kv::ui::Text* text : {kaveloText.get(), currentKaveloText.get()}) {
        if (!text) continue;
        text->richText = false;
        text->SetText(name);
    }
    OnKaveloNameShown.Invoke(name);
}

}  // namespace kav
