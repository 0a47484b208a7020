/*
 * Keeps a list of street lights in step with the scene clock through its day and night start
 * events.
 */
#include "game/core/EnvironmentScript.hpp"

#include "game/core/DayNightManager.hpp"

namespace kav {

void EnvironmentScript::SetLights(bool state) {
    for (auto& light : streetLights)
        if (kv::GameObject* go = light.get()) go->SetActive(state);
}

void EnvironmentScript::Start() {
    auto* clock = DayNightManager::OfScene();
    if (!clock) return;
    clock->OnDayStartEvent.Add(this, [this] { SetLights(false); });
    clock->OnNightStartEvent.Add(this, [this] { SetLights(true); });
    // The events tell only of later starts, so the phase already running is applied here.
    SetLights(clock->IsNight());
}

}  // namespace kav
