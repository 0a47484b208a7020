/*
 * Dresses a stand from its disc's record and sells that disc. Start puts the price on the sign and
 * the record's texture or colour on the mesh; BuyItem checks the balance in the record's currency,
 * takes the price and then marks the delivered object with the disc's id. Without a record neither
 * does anything.
 */
#include "game/shop/AudioDiscBuyableInteractables.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/items/AudioDiscScript.hpp"
#include "game/shop/GenericBuyableItemCanvas.hpp"

#include <cmath>

namespace kav {

// Names and collider come from the stand's settings; the price and the disc's look from its record.
void AudioDiscBuyableInteractables::Start() {
    if (!audioData) return;
    if (GenericBuyableItemCanvas* sign = canvas.get()) sign->SetPrice(audioData->Price(), audioData->moneyType());
    kv::MeshRenderer* mesh = discMesh.get();
    // Tested before the cast below, which would turn -1 into a huge slot number.
    if (!mesh || materialIdx < 0) return;
    const auto slot = static_cast<std::size_t>(materialIdx);
    kv::MaterialPropertyBlock block;
    // The slot's block is read first and then changed, so that other properties in it are kept.
    mesh->GetPropertyBlock(block, slot);
    if (audioData->discMeshTexture) {
        block.SetTexture(kv::MaterialProperty::MainTexture, audioData->discMeshTexture);
        block.SetColor(kv::MaterialProperty::Color, kv::Color::White());
    } else {
        block.SetColor(kv::MaterialProperty::Color, audioData->discMeshColor);
    }
    mesh->SetPropertyBlock(block, slot);
}

void AudioDiscBuyableInteractables::BuyItem() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !audioData) return;
    const MoneyType type = audioData->moneyType();
    // A currency other than these two counts as a balance of 0, and neither deduction below
    // applies to it.
    const float balance = type == MoneyType::SpecialToken ? static_cast<float>(gm->SpecialToken())
                          : type == MoneyType::Normal     ? gm->Money()
                                                          : 0.0f;
    int code = 0;
    const PurchaseArgs args{balance, std::nullopt};
    if (!audioData->CheckPurchase(code, &args)) {
        NoMoney();
        return;
    }
    // The float price is rounded to whole tokens, by default with halves to even: 2.5 takes 2 and
    // 3.5 takes 4.
    if (type == MoneyType::SpecialToken)
        gm->SetSpecialToken(std::int64_t{gm->SpecialToken()} -
                            static_cast<std::int64_t>(std::nearbyint(audioData->Price())));
    if (type == MoneyType::Normal) gm->SetMoney(gm->Money() - audioData->Price());
    if (kv::GameObject* go = Deliver())
        if (auto* disc = go->GetComponent<AudioDiscScript>()) disc->AssignAudioData(audioData->ItemID());
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio("cash");
}

}  // namespace kav
