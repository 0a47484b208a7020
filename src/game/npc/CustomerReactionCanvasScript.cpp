/*
 * Fills the payment and anger bubbles over a customer. SetBayar shows one currency picture, writes
 * the amount shortened by ConvertNumber behind "Sp" or "Lp", and adds the second bubble only for a
 * positive jumlahWP. References that resolve to null are skipped, so a canvas may lack some of its
 * parts.
 */
#include "game/npc/CustomerReactionCanvasScript.hpp"

#include "engine/ui/Text.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <fmt/format.h>
#include <cfenv>
#include <cmath>

namespace kav {

namespace {

// To two decimals, halves to the even neighbour.
double RoundTwoDecimals(double v) {
    // nearbyint obeys the thread's current rounding mode, so the mode is forced here and handed
    // back afterwards.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100) / 100;
    std::fesetround(mode);
    return r;
}

void Show(const kv::Ref<kv::GameObject>& go, bool on) {
    if (kv::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

std::string DefaultDecimalText(double value) { return fmt::format("{}", value); }

std::string CustomerReactionCanvasScript::ConvertNumber(float num) {
    // The unit is picked before rounding, so 999999 stays in the thousands and comes out as
    // "1000K".
    if (num >= 1000000) {
        const SaveLoadDataManager* save = SaveLoadDataManager::Instance();
        const bool indonesian = save && save->GetLanguage() == Language::Indonesia;
        return DefaultDecimalText(RoundTwoDecimals(double(num / 1000000.0f))) + (indonesian ? "Jt" : "M");
    }
    if (num >= 1000) return DefaultDecimalText(RoundTwoDecimals(double(num / 1000.0f))) + "K";
    return fmt::format("{}", num);
}

void CustomerReactionCanvasScript::SetBayar(float jumlah, CustomerType custType, float jumlahWP) {
    Show(bayarReaction, true);
    Show(normalMoneyImg, false);
    Show(alienMoneyImg, false);
    const bool alien = custType == CustomerType::Alien;
    // Both pictures were hidden just above, so a bubble reused for another customer type shows
    // only one.
    Show(alien ? alienMoneyImg : normalMoneyImg, true);
    if (kv::ui::Text* t = bayarText.get()) t->SetText((alien ? "Sp" : "Lp") + ConvertNumber(jumlah));
    if (jumlahWP > 0) {
        Show(bayarWPReaction, true);
        if (kv::ui::Text* t = bayarWPText.get()) t->SetText("Wp" + fmt::format("{}", jumlahWP));
    }
}

void CustomerReactionCanvasScript::SetAngry(bool angry) { Show(angryReaction, angry); }

}  // namespace kav
