/*
 * Shows a poster's picture by looking its id up in the DataManager and overriding the main texture
 * of one material slot. A special poster carries a second, hidden id: MakeSpecial draws it, and
 * Placed later makes it the current id, which changes the picture.
 */
#include "game/items/PosterController.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "game/core/AudioManager.hpp"
#include "game/items/DataManager.hpp"

namespace kav {

void PosterController::SetPosterID(std::string id) {
    _posterID = std::move(id);
    const DataManager* registry = DataManager::Instance();
    SetPosterTexture(registry ? registry->GetPosterTexture(_posterID) : nullptr);
}

void PosterController::SetPosterTexture(const kv::TextureRef& texture) {
    kv::MeshRenderer* mesh = _posterMeshRenderer.get();
    if (!mesh || _materialChildIndex < 0) return;
    const auto slot = static_cast<std::size_t>(_materialChildIndex);
    kv::MaterialPropertyBlock block;
    mesh->GetPropertyBlock(block, slot);
    block.SetTexture(kv::MaterialProperty::MainTexture, texture);
    mesh->SetPropertyBlock(block, slot);
}

void PosterController::ChangeTextureWhenPlaced(bool isDrama) {
    // The hidden id becomes the poster's own id, so PosterID() returns the revealed picture from
    // here on.
    SetPosterID(_specialPosterID);
    if (isDrama && AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio("drama2");
}

void PosterController::MakeSpecial() {
    const DataManager* registry = DataManager::Instance();
    // Leaving before the flag is set means a poster does not turn special without a draw having
    // been made.
    if (!registry) return;
    _isSpecial = true;
    // Only the hidden id changes; the current id and the picture on the mesh stay as they are.
    _specialPosterID = isRare ? registry->GetRandomRarePosterID(posterType, true)
                              : registry->GetRandomCommonPosterID(posterType, true);
}

void PosterController::Placed() {
    if (!_isSpecial) return;
    ChangeTextureWhenPlaced(true);
    // With the flag cleared, placing the poster again returns early and plays no second drama
    // sound.
    _isSpecial = false;
}

// The template's id shows its picture from the first frame.
void PosterController::Start() { SetPosterID(_posterID); }

}  // namespace kav
