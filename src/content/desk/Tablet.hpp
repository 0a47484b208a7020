#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav {
class BillingManager;
class BlackMarketManager;
class TabletManager;
class TabletMenuScript;
}  // namespace kav

namespace kav::content::desk {

// The tablet the player raises with Tab: a screen canvas with six tiers of apps, each shown when
// its unlock is owned and locked before. Its lists build from `host`, which is always on.
TabletMenuScript* BuildTablet(kv::GameObject* parent, kv::GameObject* host, const ContentData& data,
                              TabletManager& tiers, BlackMarketManager* blackMarket, BillingManager* billing);

}  // namespace kav::content::desk
