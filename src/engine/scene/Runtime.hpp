#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Routine.hpp"

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace kv {

struct Time {
    float deltaTime = 0;          // scaled, seconds
    float unscaledDeltaTime = 0;  // real, seconds
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// An engine part that lives as long as its Runtime and is driven by it: physics, navigation,
// tweens, animation, audio. Parts are made on first use and destroyed after every object.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    virtual void OnFixedStep() {}   // after FixedUpdate: simulate, then report contacts
    virtual void OnUpdate() {}      // after Update and the frame's routines
    virtual void OnLateUpdate() {}  // after LateUpdate
    virtual void OnEndOfFrame() {}  // after drawing
    virtual void OnSceneUnloaded(Scene) {}
};

// Injected clocks: the game reads no clock of the machine by itself, so that a seed and an input
// replay the same game.
struct Clocks {
    std::function<std::int64_t()> utcTicks;    // 100 ns ticks since 0001-01-01 UTC
    std::function<std::int64_t()> localTicks;  // the same in the player's time zone: for dates shown or stored
    std::function<double()> monotonicSeconds;  // for work budgets only
};

struct AsyncSceneLoad {
    float progress = 0;  // 0.9 once built and waiting for activation
    bool allowSceneActivation = true;
    bool isDone = false;
    std::function<void()> completed;
};

// Owns all state of one game: objects, scenes, time, chance, routines, services and statics.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The Runtime that game code in this thread talks to.
    static Runtime& Current();
    static bool HasCurrent();
    // Makes this the Runtime that game code in this thread talks to (Update does it too).
    void MakeCurrent();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Clocks& clocks() { return clocks_; }
    Layers& layers() { return layers_; }
    Resources& resources() { return resources_; }
    void SetLogSink(LogSink sink) { logSink_ = std::move(sink); }
    void WriteLog(LogLevel level, std::string_view message);
    int errorCount() const { return errorCount_; }

    // One frame: physics steps, start, update, routines, late update. Then draw, then EndFrame.
    void Update(float realDeltaSeconds);
    void EndFrame();
    void Frame(float realDeltaSeconds) {
        Update(realDeltaSeconds);
        EndFrame();
    }

    // Destruction runs at the end of the frame (after a scaled delay, when given).
    void Destroy(Object* obj, float delaySeconds = 0);
    void DestroyImmediate(Object* obj);

    // Scenes. A scene is built by a registered function, inactive, then activated at once.
    using SceneBuilder = std::function<void(Runtime&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    // Between frames only (start-up, tools): the old scene's objects go at once, so game code,
    // which runs inside a frame, loads with LoadSceneAsync.
    Scene LoadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    bool IsSceneLoading() const { return pendingLoad_ != nullptr; }
    // Raised once a loaded scene is active, its objects awake, whichever way it was loaded.
    Event<Scene> sceneLoaded;
    Scene activeScene() const { return activeScene_; }
    std::string sceneName(Scene s) const;
    Scene persistentScene() const { return persistentScene_; }
    bool IsSceneLive(Scene s) const;
    void DontDestroyOnLoad(GameObject* go);
    std::vector<GameObject*> RootObjects(Scene s) const;
    std::vector<GameObject*> AllRootObjects() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view path) const;  // an active object by name or "a/b/c"

    // Application life: pause (the window minimised) and an orderly quit.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return appPaused_; }
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    std::function<void()> onQuit;

    template <class S>
    S& Service() {
        auto key = std::type_index(typeid(S));
        auto it = serviceIndex_.find(key);
        if (it != serviceIndex_.end()) return *static_cast<S*>(services_[it->second].get());
        auto s = std::make_unique<S>(*this);
        S* raw = s.get();
        serviceIndex_[key] = services_.size();
        services_.push_back(std::move(s));
        return *raw;
    }
    template <class S>
    S* FindService() {
        auto it = serviceIndex_.find(std::type_index(typeid(S)));
        return it == serviceIndex_.end() ? nullptr : static_cast<S*>(services_[it->second].get());
    }

    // What would otherwise be statics lives here, one set per Runtime.
    template <class T>
    T& Statics() {
        auto& slot = statics_[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

    int objectCount() const { return liveObjects_; }

    // The watched transforms written since the last call (each once), into out; the list starts
    // afresh. See Transform::AddWatch.
    void TakeMovedTransforms(std::vector<Transform*>& out);

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend double detail::ScaledNow();
    friend double detail::RealNow();
    friend struct detail::WaitBase;

    ObjectSlot* AllocateSlot(Object* obj);
    void ReleaseSlot(ObjectSlot* slot);
    void Register(GameObject* go);
    void Unregister(GameObject* go);

    // Life cycle.
    void RunEnabling(std::vector<Ref<Component>>& list);
    void RunDisabling(std::vector<Ref<Component>>& list);
    void QueueStart(Component* c);
    void AddUpdatable(Component* c);
    void RunStarts();
    template <class F>
    void ForEachUpdatable(std::uint32_t call, F&& f);

    // Routines.
    RoutineId StartRoutine(Component* owner, Routine r);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    void StopRoutinesOf(const GameObject* go);
    void ResumeRoutines(detail::WaitKind phase);

    // Destruction.
    void FlushDestroys();
    void DestroyNow(Object* obj);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void ActivateScene(Scene s);
    void UnloadScene(Scene s);
    Scene NewScene(const std::string& name);

    Time time_;
    Random random_;
    Clocks clocks_;
    Layers layers_;
    Resources resources_;
    LogSink logSink_;
    int errorCount_ = 0;
    Runtime* previous_ = nullptr;

    std::vector<std::unique_ptr<ObjectSlot[]>> slotChunks_;
    std::vector<ObjectSlot*> freeSlots_;
    std::size_t slotsUsedInChunk_ = 0;
    std::uint64_t nextId_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t transformStamp_ = 1;  // the last stamp a transform write handed out
    std::vector<Transform*> movedTransforms_;
    int liveObjects_ = 0;

    std::vector<GameObject*> roots_;  // every top-level object, in creation order
    struct SceneInfo {
        std::string name;
        bool live = false;  // activated: its objects may be active
    };
    std::unordered_map<int, SceneInfo> scenes_;
    int nextSceneHandle_ = 0;
    Scene activeScene_{};
    Scene persistentScene_{};
    std::unordered_map<std::string, SceneBuilder> sceneBuilders_;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncSceneLoad> op;
        Scene built{};
        int framesWaited = 0;
    };
    std::unique_ptr<PendingLoad> pendingLoad_;
    void AdvanceSceneLoad();

    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> updatables_;  // sorted by execution order, then sequence
    bool updatablesDirty_ = false;
    int updatePasses_ = 0;  // running now, nested ones included

    struct RoutineEntry {
        Ref<Component> owner;
        const GameObject* ownerObject = nullptr;
        std::unique_ptr<detail::RoutineTask> task;
        Routine::Handle root;
    };
    std::deque<RoutineEntry> routines_;
    RoutineId nextRoutine_ = 0;

    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Object>> destroyQueue_;

    std::vector<std::unique_ptr<RuntimeService>> services_;
    std::unordered_map<std::type_index, std::size_t> serviceIndex_;
    std::unordered_map<std::type_index, std::any> statics_;

    double fixedAccumulator_ = 0;
    std::uint64_t routinePass_ = 0;
    int resumeDepth_ = 0;
    bool appPaused_ = false;
    bool quitRequested_ = false;
};

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (GameObject* r : roots_)
        if (r && !r->IsDestroying())
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Shorthands that read like the rules.
inline Runtime& RT() { return Runtime::Current(); }
inline void Destroy(Object* o, float delay = 0) {
    if (o) RT().Destroy(o, delay);
}
template <class T>
void Destroy(const Ref<T>& r, float delay = 0) {
    if (T* p = r.get()) RT().Destroy(p, delay);
}

}  // namespace kv
