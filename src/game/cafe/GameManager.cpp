#include "game/cafe/GameManager.hpp"

// Placeholder bodies so that callers link; the game manager's owner replaces them.
namespace kav {

void GameManager::OnCreated() {}
void GameManager::Start() {
    StartRoutine(DelayedLoadKaveloObjects());
    LoadKaveloHandObjects();
}
void GameManager::Update() { AutosaveStep(); }

void GameManager::SetMoney(float value) {
    _money = value;
    OnMoneyChange.Invoke(value);
}
void GameManager::SetSpecialToken(int value) {
    _specialToken = value;
    OnSpecialPointChange.Invoke(value);
}
void GameManager::SetGold(int value) {
    _gold = value;
    OnGoldChange.Invoke(value);
}
void GameManager::SetGachaKey(int value) {
    _gachaKey = value;
    OnGachaKeyChange.Invoke(value);
}
void GameManager::SetWP(int value) {
    _wp = value;
    OnWPChange.Invoke(value);
}
float GameManager::GetPreciseCurrency(MoneyType) const { return 0; }
void GameManager::SetPreciseCurrency(MoneyType, float) {}
kv::SpriteRef GameManager::GetCurrencyImage(MoneyType) const { return {}; }

void GameManager::SetIsMatiLampu(bool value) { _isMatiLampu = value; }
void GameManager::SetIsInternetMati(bool value) { _isInternetMati = value; }
void GameManager::SetIsKaveloOpen(bool value) { _isKaveloOpen = value; }
void GameManager::SetIsLagiBerantem(bool value) { _isLagiBerantem = value; }
void GameManager::SetIsPaused(bool value) { _isPaused = value; }
void GameManager::PauseGame(bool isPause) { SetIsPaused(isPause); }
void GameManager::TogglePauseMenu(bool) {}

float GameManager::GetCustomerCallDur() { return UnusedPC_CallCustomerMinRandDur; }
void GameManager::RemoveComputer(ComputerSetScript*) {}
void GameManager::UpdateTableNumbers() {}

void GameManager::SetSkills(std::string_view) {}
void GameManager::SetNPCUnlock(QuestNPCType) {}
void GameManager::UnlockNPC(QuestNPCType) {}

void GameManager::KaveloTutupUsirCustomer() {}

}  // namespace kav
