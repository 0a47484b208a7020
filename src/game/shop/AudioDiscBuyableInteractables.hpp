#pragma once
#include "game/items/AudioDiscData.hpp"
#include "game/shop/GenericBuyableItemInteractables.hpp"

namespace kv {
class MeshRenderer;
}

namespace kav {

// A stand for one disc: priced by the disc's record, in money or special tokens only; no Wp.
class AudioDiscBuyableInteractables final : public GenericBuyableItemInteractables {
public:
    AudioDiscDataRef audioData;
    kv::Ref<kv::MeshRenderer> discMesh;
    int materialIdx = 0;

    void BuyItem() override;
    void Start() override;
};

}  // namespace kav
