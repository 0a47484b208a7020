/*
 * Works out what a seat is worth as two sums, a bonus and a Wp. HitungBonus reads the part lists
 * that the seat's trigger handlers fill, writes a field per kind and then both totals. Fields are
 * assigned rather than added to, so it can run again after a change of parts. A kind counts once,
 * by its best part, except monitors on a PC seat, where up to three add up.
 */
#include "engine/scene/GameObject.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/shop/ShopItems.hpp"

#include <algorithm>
#include <functional>

// The seat's rating: the bonus and Wp its table and parts bring, by its theme, with caps.
namespace kav {

namespace {

constexpr float kAlienBonusCap = 5;
constexpr float kPCWpCap = 20;
constexpr std::size_t kCountedMonitors = 3;

// A null object, a missing pickable script or a missing shop item all give null, which the two
// readers below turn into 0.
const ShopItemPC* ShopOf(const kv::GameObject* obj) {
    const auto* script = obj ? obj->GetComponent<PickablesScript>() : nullptr;
    return script ? script->Shopitem.get() : nullptr;
}
float BonusOf(const kv::GameObject* obj) {
    const ShopItemPC* shop = ShopOf(obj);
    return shop ? shop->Bonus() : 0;
}
float WpOf(const kv::GameObject* obj) {
    const ShopItemPC* shop = ShopOf(obj);
    return shop ? shop->WP() : 0;
}

// The highest value among the parts that pass the filter; 0 when none does.
template <class Value, class Filter>
float Highest(const std::vector<kv::Ref<kv::GameObject>>& parts, Value value, Filter filter) {
    float best = 0;
    // Lets the first value replace the starting 0 even when it is negative: parts of -5 and -2
    // give -2, not 0.
    bool any = false;
    for (const auto& part : parts) {
        if (!part || !filter(*part)) continue;
        const float v = value(part.get());
        best = any ? std::max(best, v) : v;
        any = true;
    }
    return best;
}

bool Any(const kv::GameObject&) { return true; }

}  // namespace

void ComputerSetScript::HitungBonus() {
    const auto matching = [this](const kv::GameObject& part) { return HasTheme(part.GetComponent<EntityEnumFlag>()); };
    if (pcTheme == EntityEnum::AlienPCSet) {
        bonusTower = Highest(tower, BonusOf, matching);
    } else {
        // The seat hangs under its table, so the table is its parent; a seat without one gets 0.
        const kv::Transform* parent = transform().parent();
        bonusMeja = parent ? BonusOf(&parent->gameObject()) : 0;
        bonusKursi = Highest(chair, BonusOf, Any);
        bonusTower = Highest(tower, BonusOf, Any);
        bonusKeyboard = Highest(keyboard, BonusOf, Any);
        bonusMouse = isConsoleSet ? 0 : Highest(mouse, BonusOf, Any);
    }

    if (isConsoleSet) {
        bonusMonitor = Highest(monitor, BonusOf, Any);
    } else {
        // A normal seat counts every monitor but alien ones; a themed seat only its theme's.
        const std::function<bool(const kv::GameObject&)> counted =
            pcTheme == EntityEnum::NormalPCSet
                ? std::function<bool(const kv::GameObject&)>([](const kv::GameObject& part) {
                      const auto* flag = part.GetComponent<EntityEnumFlag>();
                      return !flag || !flag->Has(EntityEnum::AlienPCSet);
                  })
                : matching;
        std::vector<float> bonuses;
        for (const auto& m : monitor)
            if (m && counted(*m)) bonuses.push_back(BonusOf(m.get()));
        if (monitor.size() > kCountedMonitors && bonuses.size() > kCountedMonitors) {
            // Only the best three need an order, as the rest is cut off next: 1, 4, 2, 3 leaves 4,
            // 3, 2 and a sum of 9.
            std::partial_sort(bonuses.begin(), bonuses.begin() + kCountedMonitors, bonuses.end(), std::greater<>());
            bonuses.resize(kCountedMonitors);
        }
        bonusMonitor = 0;
        for (float b : bonuses) bonusMonitor += b;
    }

    totalBonus = bonusMeja + bonusKursi + bonusMonitor + bonusTower + bonusKeyboard + bonusMouse;
    // The cap comes after the sum: a tower of 4 and monitors of 3 make 7, which counts as 5.
    if (pcTheme == EntityEnum::AlienPCSet) totalBonus = std::min(totalBonus, kAlienBonusCap);

    // Wp ignores the theme, so a part that was filtered out of the bonus still counts here.
    const kv::Transform* parent = transform().parent();
    wpMeja = parent ? WpOf(&parent->gameObject()) : 0;
    wpKursi = Highest(chair, WpOf, Any);
    wpTower = Highest(tower, WpOf, Any);
    wpKeyboard = Highest(keyboard, WpOf, Any);
    wpMonitor = Highest(monitor, WpOf, Any);
    wpMouse = isConsoleSet ? 0 : Highest(mouse, WpOf, Any);
    totalWP = wpMeja + wpKursi + wpTower + wpKeyboard + wpMonitor + wpMouse;
    // Kinds that sum to 23 count as 20 on a PC seat; a console seat keeps its full sum.
    if (!isConsoleSet) totalWP = std::min(totalWP, kPCWpCap);
}

}  // namespace kav
