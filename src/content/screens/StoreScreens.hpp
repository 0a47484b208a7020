#pragma once
#include "content/Content.hpp"
#include "content/data/ContentData.hpp"

#include <memory>

namespace kav::content {

// Above the game's screens and the fader, pop-ups and loader (1000 and up): the confirm prompt
// below them, so that a pop-up it leads to shows over it; a commercial above everything.
inline constexpr int kConfirmPromptSortOrder = 900;
inline constexpr int kCommercialSortOrder = 1100;

// Registers the ads manager ("Managers/SorvaniAdsManager"), the confirm prompt
// ("UI/RewardedAdConfirmPopup") and a spoof commercial for each shop of data/commercials.yaml,
// which the local ads show.
void RegisterStoreScreens(kv::Runtime& rt, std::shared_ptr<const ContentData> data, ContentIndex& index);

}  // namespace kav::content
