/*
 * Runs one background scene load at a time as a routine. ChangeScene announces the change, hooks
 * the caller's callback to the runtime and starts the routine. The shared load operation doubles
 * as the busy flag until activation is done.
 */
#include "game/core/SceneChanger.hpp"

#include "engine/scene/Runtime.hpp"

namespace kav {

void SceneChanger::ChangeScene(std::string_view name, std::function<void()> onSceneActivated) {
    if (isLoading()) {
        kv::Log::Warning("There's already a scene load async");
        return;
    }
    std::string target = name.empty() ? sceneName : std::string(name);
    onStartChangingScene.Invoke();
    if (onSceneActivated) {
        // Owned by nobody: it has to outlive this changer, which goes with the old scene.
        kv::Runtime& rt = runtime();
        // The id exists only once Add returns, so the handler shares a slot that is filled
        // afterwards and uses it to remove itself.
        auto id = std::make_shared<kv::Event<kv::Scene>::Id>();
        *id = rt.sceneLoaded.Add([&rt, id, fn = std::move(onSceneActivated)](kv::Scene) {
            rt.sceneLoaded.Remove(*id);
            fn();
        });
    }
    StartRoutine(LoadSceneAsync(std::move(target)));
}

kv::Routine SceneChanger::LoadSceneAsync(std::string name) {
    loadSceneAsyncOp_ = runtime().LoadSceneAsync(name);
    if (!loadSceneAsyncOp_) co_return;
    loadSceneAsyncOp_->allowSceneActivation = false;
    // Activation is held back, so the wait ends at 0.9 and listeners get the final 1 by hand.
    while (loadSceneAsyncOp_->progress < 0.9f) {
        onAsyncProgress.Invoke(loadSceneAsyncOp_->progress);
        co_await kv::NextFrame{};
    }
    onAsyncProgress.Invoke(1);
    loadSceneAsyncOp_->allowSceneActivation = true;
    // The condition holds its own share of the operation.
    const kv::WaitUntil activated([op = loadSceneAsyncOp_] { return op->isDone; });
    co_await activated;
    loadSceneAsyncOp_.reset();
}

}  // namespace kav
