#pragma once
#include "engine/scene/Ref.hpp"
#include "game/npc/CustomerTypes.hpp"
#include "game/npc/NPCCanvasScript.hpp"

#include <string>

namespace kv {
class GameObject;
}
namespace kv::ui {
class Text;
}

namespace kav {

// The bubble over a customer's head: what he paid, and his anger.
class CustomerReactionCanvasScript final : public NPCCanvasScript {
public:
    kv::Ref<kv::GameObject> angryReaction, bayarReaction, bayarWPReaction, normalMoneyImg, alienMoneyImg;
    kv::Ref<kv::ui::Text> bayarText, bayarWPText;
    float activeDuration = 0;  // seconds it stays after he leaves; set by the template

    void SetBayar(float jumlah, CustomerType custType, float jumlahWP);
    void SetAngry(bool angry);
    // 1500 → "1.5K", 2345678 → "2.35M" ("2.35Jt" in Indonesian), 999 → "999".
    static std::string ConvertNumber(float num);
};

// A float or double as the default number text writes it: shortest, "." for decimals, no ".0".
std::string DefaultDecimalText(double value);

}  // namespace kav
