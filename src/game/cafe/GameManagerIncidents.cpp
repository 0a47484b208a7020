#include "game/cafe/GameManager.hpp"

namespace kav {

// Each router upgrade takes its share off the internet-cut chance.
float GameManager::GetCalculatedPercentage() const {
    constexpr std::array<float, 3> kCut{10, 15, 20};
    float chance = PercentageChanceInternetMati;
    for (std::size_t i = 0; i < kCut.size(); ++i)
        if (IsRouterUpgrade[i]) chance -= kCut[i];
    return chance;
}

}  // namespace kav
