#pragma once
#include "engine/scene/Component.hpp"
#include "game/core/GameEvents.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kv {
struct AsyncSceneLoad;
}

namespace kav {

// Loads a scene in the background in place of the current one, reporting its progress while the
// frames go on (a fade or loader stays on screen), and activates it once it is built.
class SceneChanger final : public kv::Component {
public:
    // Loaded when ChangeScene is given no name.
    std::string sceneName;
    kv::Event<> onStartChangingScene;
    // The load's progress each frame, then 1 as the new scene is let in.
    FloatEvent onAsyncProgress;

    // Refused, with a warning, while this changer's load runs. onSceneActivated runs once, when
    // the next scene to finish loading is active; this changer has usually gone with the old one.
    void ChangeScene(std::string_view name = {}, std::function<void()> onSceneActivated = {});
    bool isLoading() const { return loadSceneAsyncOp_ != nullptr; }

private:
    kv::Routine LoadSceneAsync(std::string name);

    std::shared_ptr<kv::AsyncSceneLoad> loadSceneAsyncOp_;
};

}  // namespace kav
