/*
 * Drives the scene world one frame at a time. Update moves the clocks, advances a pending scene
 * load, then runs queued starts, fixed steps, updates, routines and late updates, and ends by
 * carrying out queued destroys; EndFrame does the same for what waits on the end of the frame.
 * Callbacks may create, disable or destroy objects at nearly every point, so the lists hold Ref
 * handles that turn null, work queues are swapped out before they are walked, and state flags are
 * set before the call they guard. Static entry points reach the world through g_current, which is
 * kept per thread.
 */
#include "engine/scene/Runtime.hpp"

#include <algorithm>
#include <cstdio>

namespace kv {

namespace {
thread_local Runtime* g_current = nullptr;
// Slots are allocated in arrays of this size that are never resized, because each Ref keeps a raw
// pointer to its slot.
constexpr std::size_t kSlotChunk = 1024;

// Handles gone stale sort as order 0, so that the order stays strict and weak.
bool ByExecutionOrder(const Ref<Component>& a, const Ref<Component>& b) {
    return (a ? a->ExecutionOrder() : 0) < (b ? b->ExecutionOrder() : 0);
}
}  // namespace

Runtime::Runtime(std::uint64_t seed) : random_(seed) {
    // The Runtime that was current is remembered and put back by the destructor, so one Runtime
    // can live inside the lifetime of another.
    previous_ = g_current;
    g_current = this;
    clocks_.utcTicks = [] { return std::int64_t{638000000000000000}; };
    // Goes through clocks_.utcTicks at each call, so replacing that clock later changes local time
    // with it.
    clocks_.localTicks = [this] { return clocks_.utcTicks(); };
    // By default this clock moves only when Update adds realDt, and stands still within a frame.
    clocks_.monotonicSeconds = [this] { return time_.realtimeSinceStartup; };
    activeScene_ = NewScene("Untitled");
    // Marked live directly, without ActivateScene: a scene just made here has no objects to wake.
    scenes_[activeScene_.handle].live = true;
    persistentScene_ = NewScene("DontDestroyOnLoad");
    scenes_[persistentScene_.handle].live = true;
}

Runtime::~Runtime() {
    // Callbacks that run during teardown and ask for Runtime::Current() must get this world, even
    // if another was current.
    g_current = this;
    for (auto& e : routines_) e.task->stopped = true;
    // Repeats until no root is left, since an OnDestroy may create new root objects. Each round
    // walks a copy, because destroying a root erases it from roots_.
    while (!roots_.empty()) {
        std::vector<GameObject*> all = roots_;
        for (auto it = all.rbegin(); it != all.rend(); ++it) DestroyGameObjectNow(*it);
    }
    // Frames are destroyed only after the objects are gone. e.root is a bare handle that nothing
    // else frees, so clearing the list alone would leak the frames.
    for (auto& e : routines_)
        if (e.root) e.root.destroy();
    routines_.clear();
    while (!services_.empty()) services_.pop_back();
    statics_.clear();
    g_current = previous_;
}

Runtime& Runtime::Current() { return *g_current; }
void Runtime::MakeCurrent() { g_current = this; }
bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::WriteLog(LogLevel level, std::string_view message) {
    // Errors are counted before the sink is consulted, so the count holds whether or not a sink
    // takes the message.
    if (level == LogLevel::Error) ++errorCount_;
    if (logSink_) {
        logSink_(level, message);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Log::Write(LogLevel level, std::string_view message) {
    if (Runtime::HasCurrent()) {
        Runtime::Current().WriteLog(level, message);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

// ---- object table -------------------------------------------------------------------------

ObjectSlot* Runtime::AllocateSlot(Object* obj) {
    ObjectSlot* s;
    if (!freeSlots_.empty()) {
        s = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        // A new chunk is made only when no released slot is waiting and the last chunk is full.
        // Only the last chunk can have unused slots, so one counter is enough.
        if (slotChunks_.empty() || slotsUsedInChunk_ == kSlotChunk) {
            slotChunks_.push_back(std::make_unique<ObjectSlot[]>(kSlotChunk));
            slotsUsedInChunk_ = 0;
        }
        s = &slotChunks_.back()[slotsUsedInChunk_++];
    }
    s->object = obj;
    return s;
}

void Runtime::ReleaseSlot(ObjectSlot* slot) {
    slot->object = nullptr;
    // This is what makes old handles stale: a Ref bound at generation 1 no longer matches once the
    // slot is at 2, even after another object has moved into it.
    ++slot->generation;
    freeSlots_.push_back(slot);
}

void Runtime::Register(GameObject* go) { roots_.push_back(go); }
void Runtime::Unregister(GameObject* go) { std::erase(roots_, go); }

// ---- life cycle ---------------------------------------------------------------------------

void Runtime::RunEnabling(std::vector<Ref<Component>>& list) {
    std::stable_sort(list.begin(), list.end(), ByExecutionOrder);
    for (auto& r : list) {
        Component* c = r.get();
        if (!c || c->IsDestroying() || !c->owner_->activeInHierarchy()) continue;
        if (!c->awoken_) {
            // Set before the call, so that a nested activation from inside Awake does not run it a
            // second time.
            c->awoken_ = true;
            c->Awake();
        }
        // Everything is tested again because Awake may have destroyed, disabled or deactivated the
        // component. r comes first: if it is null, c points to a deleted object and must not be
        // read. A component with enabled_ false has had its Awake by now but gets no OnEnable.
        if (!r || c->IsDestroying() || !c->enabled_ || c->enableCalled_ || !c->owner_->activeInHierarchy()) continue;
        c->enableCalled_ = true;
        c->OnEnable();
        AddUpdatable(c);
        if (!c->started_) QueueStart(c);
    }
}

void Runtime::RunDisabling(std::vector<Ref<Component>>& list) {
    for (auto& r : list) {
        Component* c = r.get();
        // Only a component whose OnEnable was called gets OnDisable, which keeps the two paired.
        if (!c || !c->enableCalled_) continue;
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void Runtime::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
}

void Runtime::AddUpdatable(Component* c) {
    // The per-frame passes walk only what has something to do in one of them.
    if (c->inUpdateList_ || !(c->calls_ & Calls::PerFrame)) return;
    // The flag stays set while the component is disabled, since it keeps its place in the list;
    // ForEachUpdatable passes over it by testing enableCalled_.
    c->inUpdateList_ = true;
    updatables_.emplace_back(c);
    updatablesDirty_ = true;
}

void Runtime::RunStarts() {
    // A Start may enable further components, which land in the emptied startQueue_ and are started
    // in the next round of this same call. Execution order therefore holds within a batch: a
    // component of order -10 queued by a Start still waits for the rest of the current batch.
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(startQueue_);
        std::stable_sort(batch.begin(), batch.end(), ByExecutionOrder);
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c) continue;
            // Cleared before the tests, so a component that is inactive now can be queued again
            // when it is next enabled.
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

// Calls f on each component that asked for this call and is started, enabled and not being
// destroyed.
template <class F>
void Runtime::ForEachUpdatable(std::uint32_t call, F&& f) {
    // Stale handles must be erased before the sort, as its comparison dereferences both sides.
    // Handles that go stale later stay in the list as nulls until a new component marks it dirty.
    if (updatablesDirty_ && updatePasses_ == 0) {
        std::erase_if(updatables_, [](const Ref<Component>& r) { return !r; });
        std::stable_sort(updatables_.begin(), updatables_.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
            // Equal orders fall back to the sequence number, so enabling components in a different
            // order does not change the order of their calls.
            return a->sequence_ < b->sequence_;
        });
        updatablesDirty_ = false;
    }
    // By index, up to the count at the start: what joins during the pass waits for the next one,
    // and nothing is moved or dropped while a pass (or one nested in it) runs.
    ++updatePasses_;
    const std::size_t count = updatables_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updatables_[i].get();
        if (c && (c->calls_ & call) && c->started_ && c->enableCalled_ && !c->IsDestroying()) f(c);
    }
    --updatePasses_;
}

// ---- frame --------------------------------------------------------------------------------

void Runtime::Update(float realDt) {
    g_current = this;
    // A negative step would turn the clocks back, so it counts as zero.
    if (realDt < 0) realDt = 0;
    time_.unscaledDeltaTime = realDt;
    time_.unscaledTime += realDt;
    time_.realtimeSinceStartup += realDt;
    // The cap applies before the scale and only to scaled time. With a maximum of 0.1 and a scale
    // of 0.5, a real step of 0.3 gives dt = 0.05, while the unscaled clocks move by the full 0.3.
    float dt = std::min(realDt, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = dt;
    time_.time += dt;
    ++time_.frameCount;

    // Comes before RunStarts, so components of a scene activated here get their Start in the same
    // frame.
    AdvanceSceneLoad();
    // A target that has come due is flagged as destroying at once, so it gets no more updates, but
    // it is deleted in the flush that ends this frame. Resetting the handle lets one sweep remove
    // both these entries and those whose target died earlier.
    for (auto& d : delayedDestroys_)
        if (d.target && d.at <= time_.time) {
            destroyQueue_.push_back(d.target);
            d.target.get()->destroying_ = true;
            d.target.reset();
        }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });

    RunStarts();
    // Physics takes every step the frame's scaled time holds: the longest frame is what bounds
    // the work, so that physics keeps the game's clock on slow frames.
    fixedAccumulator_ += dt;
    // With a step of 0.02, an accumulator of 0.05 runs two steps and carries about 0.01 into the
    // next frame. The test for a positive step prevents an endless loop, since subtracting zero
    // would never empty the accumulator.
    while (fixedAccumulator_ >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // During the step deltaTime reads as the fixed step, so code shared by FixedUpdate and
        // Update can use the same field; the frame's value is put back afterwards.
        float saved = time_.deltaTime;
        time_.deltaTime = time_.fixedDeltaTime;
        ForEachUpdatable(Calls::FixedUpdate, [](Component* c) { c->FixedUpdate(); });
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnFixedStep();
        ResumeRoutines(detail::WaitKind::FixedStep);
        time_.deltaTime = saved;
        time_.inFixedStep = false;
        // What a step creates is started before the next step of the same frame.
        RunStarts();
    }

    ForEachUpdatable(Calls::Update, [](Component* c) { c->Update(); });
    // This phase serves the timed and conditional waits as well as NextFrame, so they all resume
    // after Update and before LateUpdate.
    ResumeRoutines(detail::WaitKind::NextFrame);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnUpdate();
    RunStarts();
    ForEachUpdatable(Calls::LateUpdate, [](Component* c) { c->LateUpdate(); });
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnLateUpdate();
    // Destroys asked for during the frame take effect here, after every pass has run.
    FlushDestroys();
}

void Runtime::EndFrame() {
    g_current = this;
    ResumeRoutines(detail::WaitKind::EndOfFrame);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnEndOfFrame();
    FlushDestroys();
}

// ---- routines -----------------------------------------------------------------------------

double detail::ScaledNow() { return Runtime::Current().time_.time; }
double detail::RealNow() { return Runtime::Current().time_.realtimeSinceStartup; }

// Records what the task waits for. Nested routines share one task, so h becomes the leaf, the
// innermost coroutine and the one to resume. The frame and pass numbers keep it from being resumed
// in the same frame or pass in which it began to wait.
void detail::WaitBase::Arm(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double until,
                           std::function<bool()> cond) {
    Runtime& rt = Runtime::Current();
    auto* t = h.promise().task;
    t->leaf = h;
    t->wait = kind;
    t->until = until;
    t->condition = std::move(cond);
    t->armedFrame = rt.time_.frameCount;
    t->armedPass = rt.routinePass_;
}

RoutineId Runtime::StartRoutine(Component* owner, Routine r) {
    // The owner must be active in the hierarchy. On refusal the routine's frame dies with r, and
    // the caller gets id 0.
    if (!owner || !owner->owner_->activeInHierarchy() || owner->IsDestroying()) {
        Log::Warning("Routine not started: its object '{}' is inactive", owner ? owner->owner_->name() : "");
        return 0;
    }
    auto h = r.release();
    if (!h) return 0;
    RoutineEntry e;
    e.owner = Ref<Component>(owner);
    e.ownerObject = owner->owner_;
    e.task = std::make_unique<detail::RoutineTask>();
    e.task->id = ++nextRoutine_;
    e.task->leaf = h;
    e.root = h;
    h.promise().task = e.task.get();
    RoutineId id = e.task->id;
    auto* task = e.task.get();
    // Listed before its first run, so that the routine can be found and stopped from inside its
    // own first section.
    routines_.push_back(std::move(e));
    ++resumeDepth_;
    // Runs at once up to the first wait. A routine that never waits is finished when this returns,
    // yet its id is still handed out and its frame stays until the next sweep.
    h.resume();
    --resumeDepth_;
    (void)task;
    return id;
}

void Runtime::StopRoutine(RoutineId id) {
    // Stopping only sets a mark, because the caller may be the very routine being stopped and its
    // frame is still running. It goes on to its next wait and is not resumed from there.
    for (auto& e : routines_)
        if (e.task->id == id) e.task->stopped = true;
}

void Runtime::StopRoutinesOf(const Component* owner) {
    for (auto& e : routines_)
        if (e.owner.get() == owner) e.task->stopped = true;
}

void Runtime::StopRoutinesOf(const GameObject* go) {
    for (auto& e : routines_)
        if (e.ownerObject == go) e.task->stopped = true;
}

void Runtime::ResumeRoutines(detail::WaitKind phase) {
    ++routinePass_;
    const std::uint64_t pass = routinePass_;
    ++resumeDepth_;
    // By index, with the entry looked up afresh, since a resumed routine may start others and make
    // the vector move. Those newcomers are visited in this pass too, but the frame and pass
    // numbers hold them back.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        detail::RoutineTask* t = routines_[i].task.get();
        if (t->done || t->stopped) continue;
        // A destroyed owner ends its routine, even if nobody stopped it.
        if (!routines_[i].owner) {
            t->stopped = true;
            continue;
        }
        bool ready = false;
        switch (t->wait) {
            case detail::WaitKind::NextFrame:
                // A routine that begins this wait in frame 7 is first resumed in frame 8, even if
                // it was armed before this frame's pass.
                ready = phase == detail::WaitKind::NextFrame && t->armedFrame < time_.frameCount;
                break;
            case detail::WaitKind::Seconds:
                ready =
                    phase == detail::WaitKind::NextFrame && t->armedFrame < time_.frameCount && time_.time >= t->until;
                break;
            case detail::WaitKind::RealSeconds:
                ready = phase == detail::WaitKind::NextFrame && t->armedFrame < time_.frameCount &&
                        time_.realtimeSinceStartup >= t->until;
                break;
            case detail::WaitKind::Until:
                ready = phase == detail::WaitKind::NextFrame && t->armedFrame < time_.frameCount && t->condition();
                break;
            case detail::WaitKind::EndOfFrame:
            case detail::WaitKind::FixedStep:
                // Compared by pass and not by frame, because one frame can hold several fixed
                // steps. A wait armed during pass 12 is ready from pass 13 on, if that pass is of
                // its kind.
                ready = phase == t->wait && t->armedPass < pass;
                break;
            case detail::WaitKind::None:
                break;
        }
        if (!ready) continue;
        // The wait is cleared before the resume, since the coroutine may arm a new one before
        // control comes back here; clearing afterwards would wipe that out.
        t->wait = detail::WaitKind::None;
        t->condition = nullptr;
        t->leaf.resume();
    }
    --resumeDepth_;
    // Frames are destroyed only when no routine is being resumed further up the stack, since one
    // of them could be the frame now running. Finished coroutines need this too: they stay
    // suspended at their final point until destroyed.
    if (resumeDepth_ == 0) {
        for (auto& e : routines_)
            if ((e.task->done || e.task->stopped) && e.root) {
                e.root.destroy();
                e.root = {};
            }
        std::erase_if(routines_, [](const RoutineEntry& e) { return !e.root; });
    }
}

// ---- destruction --------------------------------------------------------------------------

void Runtime::Destroy(Object* obj, float delay) {
    if (!obj || obj->destroying_) return;
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("A transform cannot be destroyed; destroy its object");
        return;
    }
    // The object is not flagged yet and goes on as usual until its time comes. The delay counts
    // scaled time: 2 seconds asked for at time 10 falls due at 12, and a time scale of 0 holds it
    // off.
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(obj), time_.time + delay});
        return;
    }
    obj->destroying_ = true;
    destroyQueue_.emplace_back(obj);
}

void Runtime::DestroyImmediate(Object* obj) {
    if (!obj) return;
    // Skips the queue. If Destroy had already queued the object, that entry's handle is null by
    // the next flush and is passed over.
    obj->destroying_ = true;
    DestroyNow(obj);
}

void Runtime::FlushDestroys() {
    // An OnDestroy may queue further objects, and the loop takes them in the same flush. Handles
    // are read only when their turn comes, since destroying a parent also deletes children that
    // may be in the same batch.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& r : batch)
            if (Object* o = r.get()) DestroyNow(o);
    }
}

void Runtime::DestroyNow(Object* obj) {
    // A call from inside the object's own last callbacks ends here, which prevents a second
    // delete.
    if (obj->tearingDown_) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        DestroyComponentNow(c);
    else
        delete obj;
}

namespace {
// Lists parents before their children: A with children B and C, and D under B, gives A, B, D, C.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* ch : go->transform().children()) CollectTree(&ch->gameObject(), out);
}
}  // namespace

void Runtime::DestroyGameObjectNow(GameObject* go) {
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    // The callbacks below can delete objects of this tree, so from here on it is walked through
    // handles.
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (GameObject* g : tree) {
        // The whole tree is flagged before the first callback runs, so that no callback can begin
        // destroying a part of it again.
        g->destroying_ = g->tearingDown_ = true;
        for (auto& c : g->components_) c->tearingDown_ = true;
    }
    // Switch the tree off: OnDisable runs, routines stop.
    std::vector<Ref<Component>> enabling, disabling;
    go->RefreshActive(enabling, disabling);
    RunDisabling(disabling);
    for (auto& g : refs)
        if (g)
            for (std::size_t i = 1; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                c->destroying_ = true;
                // OnDestroy goes only to components that had their Awake; one that never woke is
                // deleted silently.
                if (c->awoken_) {
                    c->awoken_ = false;
                    c->OnDestroy();
                }
            }
    // Detached only after the callbacks, which can still reach the parent and siblings.
    if (!go->transform().parent()) {
        Unregister(go);
    } else {
        std::erase(go->transform().parent()->children_, &go->transform());
        go->transform().parent()->MarkTreeChanged();
    }
    // Walking backwards deletes children before their parents. By the time an object's turn comes,
    // its child list points at deleted transforms, so the list is emptied before the delete.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it)
        if (GameObject* g = it->get()) {
            g->transform_->children_.clear();
            delete g;
        }
}

void Runtime::DestroyComponentNow(Component* c) {
    c->destroying_ = c->tearingDown_ = true;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    StopRoutinesOf(c);
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    GameObject& owner = *c->owner_;
    auto& v = owner.components_;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == c) {
            // Ownership moves out of the list first, so the component's destructor runs at the end
            // of this block, when the list no longer holds it.
            std::unique_ptr<Component> hold = std::move(*it);
            v.erase(it);
            owner.transform().MarkTreeChanged();
            break;
        }
    // The mask is rebuilt from the components that remain, because a bit of the removed one may be
    // shared: without an Update and LateUpdate component, a sibling's Update bit must stay.
    owner.calls_ = 0;
    for (const auto& rest : v) owner.calls_ |= rest->calls_;
}

// ---- scenes -------------------------------------------------------------------------------

Scene Runtime::NewScene(const std::string& name) {
    Scene s{++nextSceneHandle_};
    // A new scene is not live until ActivateScene sets the flag, which lets it be built in full
    // first.
    scenes_[s.handle] = SceneInfo{name, false};
    return s;
}

bool Runtime::IsSceneLive(Scene s) const {
    auto it = scenes_.find(s.handle);
    return it != scenes_.end() && it->second.live;
}

std::string Runtime::sceneName(Scene s) const {
    auto it = scenes_.find(s.handle);
    return it == scenes_.end() ? std::string{} : it->second.name;
}

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

std::vector<GameObject*> Runtime::RootObjects(Scene s) const {
    std::vector<GameObject*> out;
    for (GameObject* g : roots_)
        if (g->scene_ == s && !g->IsDestroying()) out.push_back(g);
    return out;
}

std::vector<GameObject*> Runtime::AllRootObjects() const { return roots_; }

void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for top-level objects");
        return;
    }
    go->scene_ = persistentScene_;
}

void Runtime::UnloadScene(Scene s) {
    // RootObjects returns a copy, so erasing from roots_ during the loop does no harm. Roots moved
    // to the persistent scene are not in it and survive.
    for (GameObject* g : RootObjects(s)) DestroyGameObjectNow(g);
    // Services are told once the objects are gone but before the entry is erased, so sceneName
    // still answers for s.
    for (auto& svc : services_) svc->OnSceneUnloaded(s);
    scenes_.erase(s.handle);
}

void Runtime::ActivateScene(Scene s) {
    scenes_[s.handle].live = true;
    std::vector<Ref<Component>> enabling, disabling;
    // What was made persistent while s was built wakes with it, in one execution order.
    for (GameObject* g : std::vector<GameObject*>(roots_))
        if (!g->IsDestroying() && (g->scene_ == s || g->scene_ == persistentScene_))
            g->RefreshActive(enabling, disabling);
    // Components of all these roots go through one call, because RunEnabling sorts only within the
    // list it is given.
    RunEnabling(enabling);
}

Scene Runtime::LoadScene(const std::string& name) {
    g_current = this;
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        Log::Error("No scene named '{}'", name);
        return {};
    }
    Scene old = activeScene_;
    Scene s = NewScene(name);
    // Set before the builder runs, so that the builder sees the new scene as the active one.
    activeScene_ = s;
    it->second(*this);
    // The old scene goes before the new one wakes, so its objects are gone when the first Awake
    // runs.
    UnloadScene(old);
    ActivateScene(s);
    sceneLoaded.Invoke(s);
    return s;
}

std::shared_ptr<AsyncSceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
    // One load at a time: this call only records the request, and the work is done by
    // AdvanceSceneLoad in later updates.
    if (pendingLoad_) {
        Log::Warning("A scene is already loading; '{}' was not started", name);
        return nullptr;
    }
    if (!sceneBuilders_.count(name)) {
        Log::Error("No scene named '{}'", name);
        return nullptr;
    }
    pendingLoad_ = std::make_unique<PendingLoad>();
    pendingLoad_->name = name;
    pendingLoad_->op = std::make_shared<AsyncSceneLoad>();
    return pendingLoad_->op;
}

// Takes one stage per frame. A load asked for during frame 5 is built in frame 6 and can be
// activated from frame 7; with allowSceneActivation false it waits at progress 0.9.
void Runtime::AdvanceSceneLoad() {
    if (!pendingLoad_) return;
    PendingLoad& p = *pendingLoad_;
    if (!p.built.valid()) {
        // Built on the frame after the request, inactive, while the old scene goes on.
        Scene keep = activeScene_;
        p.built = NewScene(p.name);
        activeScene_ = p.built;
        sceneBuilders_[p.name](*this);
        // The old scene is active again until the switch, since its objects go on running
        // meanwhile.
        activeScene_ = keep;
        p.op->progress = 0.9f;
        return;
    }
    if (!p.op->allowSceneActivation) return;
    // Both are copied out because the reset frees p. Resetting before the callbacks also lets them
    // request the next load.
    auto op = p.op;
    Scene s = p.built;
    pendingLoad_.reset();
    Scene old = activeScene_;
    UnloadScene(old);
    activeScene_ = s;
    ActivateScene(s);
    op->progress = 1;
    op->isDone = true;
    if (op->completed) op->completed();
    sceneLoaded.Invoke(s);
}

void Runtime::TakeMovedTransforms(std::vector<Transform*>& out) {
    out.clear();
    // The two buffers trade places, so their capacity is reused from call to call.
    out.swap(movedTransforms_);
    // Clearing the mark allows a transform that moves again to be queued again.
    for (Transform* t : out) t->queued_ = false;
}

GameObject* Runtime::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots_) {
        // Several roots may share a name: if the rest of the path fails under one, the next is
        // tried.
        if (!r->activeInHierarchy() || r->name() != first) continue;
        Transform* t = &r->transform();
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // For "Canvas/Panel/Button" the root matched "Canvas"; the loop then takes "Panel" and
        // "Button" in turn, and stops early when a step finds nothing.
        while (t && !rest.empty()) {
            auto s2 = rest.find('/');
            t = t->Find(rest.substr(0, s2));
            rest = s2 == std::string_view::npos ? std::string_view{} : rest.substr(s2 + 1);
        }
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    if (slash == std::string_view::npos) {
        // A bare name is looked for at every depth.
        std::vector<GameObject*> stack(roots_.begin(), roots_.end());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Skips the whole subtree, since nothing below an inactive object is active in the
            // hierarchy.
            if (!g->activeInHierarchy()) continue;
            if (g->name() == path) return g;
            for (Transform* ch : g->transform().children()) stack.push_back(&ch->gameObject());
        }
    }
    return nullptr;
}

// ---- application --------------------------------------------------------------------------

void Runtime::SetApplicationPaused(bool paused) {
    // Only a change of state is reported, so repeated calls with the same value reach no
    // component.
    if (paused == appPaused_) return;
    appPaused_ = paused;
    ForEachUpdatable(Calls::ApplicationPause, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::Quit() {
    if (quitRequested_) return;
    // Set before the callbacks, so a handler that calls Quit again returns at once. Components
    // hear of it before the onQuit hook.
    quitRequested_ = true;
    ForEachUpdatable(Calls::ApplicationQuit, [](Component* c) { c->OnApplicationQuit(); });
    if (onQuit) onQuit();
}

}  // namespace kv
