/*
 * Sells fixed blocks of paid duty time for two staff members and shows what is left. Start writes
 * the price labels once from the constants, and Update rewrites the timers while a page is open.
 * PaySalary takes the money through GameManager and passes the seconds on to the guard or the
 * electrician. The remaining time lives in their timerPay; this class keeps none of it.
 */
#include "game/cafe/GajiManager.hpp"

#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/npc/SatpamScript.hpp"

#include <fmt/format.h>

namespace kav {

using namespace kv;

namespace {

// "Lp100.000/5 minutes", "Lp100.000/5 menit".
LanguageTexts PriceLabel(float cost, float durationSec) {
    // The duration is given in minutes without trailing zeros: 480 seconds print as 8, and 90
    // would print as 1.5.
    const std::string price = "Lp" + TextFormat::CurrencyDigit(cost) + "/" + fmt::format("{:g}", durationSec / 60);
    return {price + " minutes", price + " menit"};
}

void SetLabels(const std::vector<Ref<LanguageText>>& texts, const LanguageTexts& label) {
    for (const Ref<LanguageText>& r : texts)
        if (LanguageText* t = r.get()) t->stringText = label;
}

void WriteAll(const std::vector<Ref<ui::Text>>& texts, const std::string& value) {
    for (const Ref<ui::Text>& r : texts)
        if (ui::Text* t = r.get()) t->SetText(value);
}

void HideAll(const std::vector<Ref<GameObject>>& panels) {
    for (const Ref<GameObject>& r : panels)
        if (GameObject* g = r.get()) g->SetActive(false);
}

}  // namespace

// Paid time as hh:mm:ss, with the days in front from one day on.
std::string PaidTimeText(float seconds) {
    // Fractions of a second are dropped. 86399.9 gives 23:59:59, and 90061 gives 01:01:01:01, one
    // day, hour, minute and second.
    const long long total = static_cast<long long>(seconds);
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, secs = total % 60;
    if (days <= 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{:02}:{:02}:{:02}:{:02}", days, hours, minutes, secs);
}

void GajiManager::Start() {
    SetLabels(_satpamButtonText, PriceLabel(SATPAM_COST, ADD_SATPAM_DURATION));
    SetLabels(_tukangListrikButtonText, PriceLabel(TUKANG_LISTRIK_COST, ADD_TUKANG_LISTRIK_DURATION));
}

void GajiManager::Update() {
    // With both pages closed nobody sees the timers, so the text work is skipped.
    if (!_isWindowOpen && !_isTabletOpen) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (SatpamScript* guard = gm->SatpamScript.get()) WriteAll(_satpamTimerText, PaidTimeText(guard->timerPay));
    if (NPCListrikScript* electrician = gm->TukangListrikScript.get())
        WriteAll(_tukangListrikTimerText, PaidTimeText(electrician->timerPay));
}

void GajiManager::PaySalary(int index) {
    GameManager* gm = GameManager::Instance();
    if (!gm || (index != 0 && index != 1)) return;
    const float cost = index == 0 ? SATPAM_COST : TUKANG_LISTRIK_COST;
    // The balance must be above the cost: exactly 100,000 does not buy the guard's block.
    if (gm->Money() <= cost) {
        AudioManager::Instance()->PlayAudio("duck");
        return;
    }
    if (index == 0) {
        if (SatpamScript* guard = gm->SatpamScript.get()) guard->PaySatpam(ADD_SATPAM_DURATION);
    } else if (NPCListrikScript* electrician = gm->TukangListrikScript.get()) {
        electrician->PayListrik(ADD_TUKANG_LISTRIK_DURATION);
    }
    // Goes through the setter, so that the money display and the save follow the payment.
    gm->SetMoney(gm->Money() - cost);
    AudioManager::Instance()->PlayAudio("cash");
}

// Switches the lock panels off on each copy of the page; nothing in this class switches them on
// again.
void GajiManager::SetSatpamLockPanel() { HideAll(_lockedSatpamPanel); }
void GajiManager::SetTukangListrikLockPanel() { HideAll(_lockedTukangListrikPanel); }

}  // namespace kav
