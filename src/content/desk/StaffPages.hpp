#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav {
class GajiManager;
class InternetManager;
}  // namespace kav

namespace kav::content::desk {

// The salary page's two cards (guard, electrician), their texts handed to the salary manager so
// that every copy of the page is updated. `width` is the room the cards have.
void SalaryCards(kv::GameObject* page, GajiManager& salaries, kv::Vector2 topLeft, float width);

// The internet page: the three technician calls, the router upgrades and the cut chance.
void InternetPanel(kv::GameObject* page, InternetManager& internet, const ShopTable& shop, float top);

}  // namespace kav::content::desk
