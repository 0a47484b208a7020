/*
 * Dresses a disc item in the look of its catalogue record and removes the item with an effect.
 * Assigning an id runs SetData, which asks the DataManager for the record and writes its picture
 * or colour into one material slot of the mesh; Start repeats that step with the id held by then.
 * Without a record, a mesh or a slot index of at least 0, the look stays as it was.
 */
#include "game/items/AudioDiscScript.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "game/items/DataManager.hpp"

namespace kav {

void AudioDiscScript::SetAudioID(std::string id) {
    _audioID = std::move(id);
    SetData();
}

void AudioDiscScript::SetData() {
    const DataManager* registry = DataManager::Instance();
    const AudioDiscDataRef disc = registry ? registry->GetAudioDiscData(_audioID) : nullptr;
    kv::MeshRenderer* mesh = discMesh.get();
    if (!disc || !mesh || materialIdx < 0) return;
    const auto slot = static_cast<std::size_t>(materialIdx);
    kv::MaterialPropertyBlock block;
    // Starting from the slot's current block keeps overrides other than the ones set below.
    mesh->GetPropertyBlock(block, slot);
    if (disc->discMeshTexture) {
        block.SetTexture(kv::MaterialProperty::MainTexture, disc->discMeshTexture);
        // White leaves the picture untinted, even if an earlier id put its colour in this block.
        block.SetColor(kv::MaterialProperty::Color, kv::Color::White());
    } else {
        block.SetColor(kv::MaterialProperty::Color, disc->discMeshColor);
    }
    mesh->SetPropertyBlock(block, slot);
}

void AudioDiscScript::AssignAudioData(std::string id) { SetAudioID(std::move(id)); }

void AudioDiscScript::DestroyWithEffect() {
    if (destroyPlayingAudioEffect) {
        const kv::Vector3 at = transform().position();
        if (kv::GameObject* fx = kv::Instantiate(destroyPlayingAudioEffect, nullptr)) fx->transform().SetPosition(at);
    }
    kv::Destroy(&gameObject());
}

void AudioDiscScript::Start() { SetData(); }

}  // namespace kav
