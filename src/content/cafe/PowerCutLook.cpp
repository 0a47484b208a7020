/*
 * Swaps the cafe's lamps and tubes when the game manager's power events fire, and dims sky and sun
 * in LateUpdate while the camera is inside during a cut. Start must first record the sun's
 * intensity and lit materials, since both are restored from there.
 */
#include "content/cafe/PowerCutLook.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/GameManager.hpp"

namespace kav::content {

void PowerCutLook::Start() {
    if (kv::Light* s = sun.get()) sunIntensity_ = s->intensity;
    // Unusable tubes get a null entry too, so that index i means the same tube in Show.
    for (auto& t : tubes) litTubes_.push_back(t && t->sharedMaterials.size() > 1 ? t->sharedMaterials[1] : nullptr);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->OnMatiLampuMati.Add(this, [this] { Show(true); });
    gm->OnMatiLampuNyala.Add(this, [this] { Show(false); });
    Show(gm->IsMatiLampu());
}

void PowerCutLook::LateUpdate() {
    const kv::Camera* eye = kv::Camera::main();
    const kv::LightRoom* cafe = room.get();
    const bool inside = cut_ && eye && cafe && cafe->Contains(eye->transform().position());
    // Multiplied in place, so the ambient light must be set afresh each frame before this runs, or
    // it would fade towards black.
    if (inside) runtime().Service<kv::RenderSettings>().ambientIntensity *= skyIndoors;
    if (kv::Light* s = sun.get()) s->intensity = inside ? sunIntensity_ * sunIndoors : sunIntensity_;
}

void PowerCutLook::Show(bool cut) {
    cut_ = cut;
    for (auto& l : lamps)
        if (kv::Light* lamp = l.get()) lamp->SetEnabled(!cut);
    for (std::size_t i = 0; i < tubes.size(); ++i)
        if (kv::Renderer* r = tubes[i].get(); r && r->sharedMaterials.size() > 1)
            r->sharedMaterials[1] = cut ? deadTube : litTubes_[i];
    if (kv::GameObject* lamp = emergencyLamp.get()) lamp->SetActive(cut);
}

}  // namespace kav::content
