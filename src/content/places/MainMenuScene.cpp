#include "content/places/MainMenuScene.hpp"

#include "content/characters/Stroller.hpp"
#include "content/places/StreetScene.hpp"
#include "content/screens/MainMenuScreen.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"

#include <cmath>

namespace kav::content {

namespace {

// Eases a camera to and fro between two poses, so that the view behind the menu is alive
// without ever leaving the cafe.
class CameraDrift : public kv::Component {
public:
    kv::Vector3 fromPosition, toPosition;
    kv::Vector3 fromAngles, toAngles;  // degrees
    float period = 50;                 // seconds there and back

    void Awake() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    void Place() {
        const float phase = float(std::fmod(runtime().time().time, double(period)) / double(period));
        const float t = 0.5f - 0.5f * std::cos(phase * 360 * kv::math::Deg2Rad);
        transform().SetPositionAndRotation(kv::math::Lerp(fromPosition, toPosition, t),
                                           kv::math::Euler(kv::math::Lerp(fromAngles, toAngles, t)));
    }
};

}  // namespace

void BuildMainMenuScene(kv::Runtime& rt, const ContentData& data) {
    rt.Service<kv::ui::EventSystem>();
    kv::GameObject* street = BuildStreet(data);
    // More of the town out and about than the street keeps for itself.
    AddStroller(street, "Characters/Schoolkid", {"StreetEast", "BusStopAcross", "StreetWest"});
    AddStroller(street, "Characters/Customer", {"CafeDoor", "StreetWest", "MeatballCart"});
    street->SetActive(true);

    kv::GameObject* camGo = kv::GameObject::Create("MenuCamera", nullptr, false);
    auto* cam = camGo->AddComponent<kv::Camera>();
    cam->isMain = true;
    cam->fieldOfView = 55;
    camGo->AddComponent<kv::AudioListener>();
    auto* drift = camGo->AddComponent<CameraDrift>();
    drift->fromPosition = {-9.0f, 2.3f, -4.6f};
    drift->toPosition = {-4.5f, 2.1f, -5.0f};
    drift->fromAngles = {4, 28, 0};
    drift->toAngles = {3, 18, 0};
    camGo->SetActive(true);

    BuildMainMenuScreen({"street", data.channelLink});
}

}  // namespace kav::content
