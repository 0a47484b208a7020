/*
 * Keeps a list of 2D colliders, answers circle and point queries against it, and on each fixed
 * step turns overlaps into enter, stay and exit calls. OnFixedStep collects the pairs that touch
 * now, compares them with touching_ from the step before, stores the new set and only then calls
 * the components on both objects. Those calls may change the collider list, so membership is
 * checked again before each one. The free functions in Physics2D pass their queries to the world
 * that RT() supplies.
 */
#include "engine/physics/Physics2D.hpp"

#include <algorithm>

namespace kv {

namespace {

using Shape = Collider2D::WorldShape;

// Distance from p to the box, zero inside.
float BoxDistance(const Shape& box, const Vector2& p) {
    Vector2 d = p - box.center;
    Vector2 local{glm::dot(d, box.axisX), glm::dot(d, box.axisY)};
    // Negative parts lie within the box's extent and become zero. With half size (2, 1), local (5,
    // 5) leaves (3, 4), so the distance is 5.
    Vector2 outside = glm::max(glm::abs(local) - box.halfSize, Vector2(0, 0));
    return glm::length(outside);
}

// Half the box's extent along a unit axis.
float Reach(const Shape& box, const Vector2& axis) {
    return box.halfSize.x * std::fabs(glm::dot(box.axisX, axis)) +
           box.halfSize.y * std::fabs(glm::dot(box.axisY, axis));
}

bool Overlaps(const Shape& a, const Shape& b) {
    if (a.circle && b.circle) {
        Vector2 d = a.center - b.center;
        float r = a.radius + b.radius;
        return glm::dot(d, d) <= r * r;
    }
    if (a.circle) return BoxDistance(b, a.center) <= a.radius;
    if (b.circle) return BoxDistance(a, b.center) <= b.radius;
    // Separating axes: the boxes' own four.
    Vector2 d = b.center - a.center;
    // Two rectangles are apart only if one of these face axes shows a gap. The test is strict, so
    // boxes that just touch overlap, as circles at exactly r do.
    for (const Vector2& axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(glm::dot(d, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
    return true;
}

Physics2DWorld& World() { return RT().Service<Physics2DWorld>(); }

}  // namespace

void Physics2DWorld::Add(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Physics2DWorld::Remove(Collider2D* c) {
    std::erase(colliders_, c);
    // Switched off or destroyed: its pairs end without a word.
    std::uint64_t id = c->InstanceId();
    std::erase_if(touching_, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircle(const Vector2& point, float radius, LayerMask mask) const {
    Shape probe;
    probe.circle = true;
    probe.center = point;
    // Overlaps squares the sum of the radii: -3 against 1 would give 4 and pass for a reach of 2.
    probe.radius = std::max(radius, 0.0f);
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_)
        if (mask.Contains(c->gameObject().layer()) && Overlaps(probe, c->worldShape())) out.push_back(c);
    return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapPoint(const Vector2& point, LayerMask mask) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_)
        if (mask.Contains(c->gameObject().layer()) && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

void Physics2DWorld::OnFixedStep() {
    // Few 2D colliders live at once (a wire panel), so every pair is looked at.
    std::vector<Shape> shapes;
    shapes.reserve(colliders_.size());
    // Taken once per collider and in the same order, so shapes[i] belongs to colliders_[i]
    // throughout the pair loop.
    for (Collider2D* c : colliders_) shapes.push_back(c->worldShape());
    decltype(touching_) now;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D* a = colliders_[i];
            Collider2D* b = colliders_[j];
            if (&a->gameObject() == &b->gameObject() || !Overlaps(shapes[i], shapes[j])) continue;
            // The lower id goes first, so a pair keeps its key when a collider is switched off and
            // on and moves to the list's end.
            if (a->InstanceId() > b->InstanceId()) std::swap(a, b);
            now[{a->InstanceId(), b->InstanceId()}] = Pair{a, b, a->isTrigger || b->isTrigger};
        }
    enum class Phase { Enter, Stay, Exit };
    std::vector<std::pair<Phase, Pair>> calls;
    for (auto& [key, pair] : now) calls.emplace_back(touching_.count(key) ? Phase::Stay : Phase::Enter, pair);
    for (auto& [key, pair] : touching_)
        if (!now.count(key)) calls.emplace_back(Phase::Exit, pair);
    // Stored before any callback runs: a callback that switches a collider off reaches Remove,
    // which must erase from the new set, or the pair would come back as touching.
    touching_ = std::move(now);

    auto registered = [this](const Collider2D* c) {
        return c && std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end();
    };
    for (auto& [phase, pair] : calls) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = side == 0 ? pair.a.get() : pair.b.get();
            Collider2D* other = side == 0 ? pair.b.get() : pair.a.get();
            if (!registered(self) || !registered(other)) break;
            // Handles to a copy of the list, since a callback may add or destroy components while
            // it is walked.
            std::vector<Ref<Component>> listeners;
            for (auto& comp : self->gameObject().components()) listeners.emplace_back(comp.get());
            Collision2D col{other, self};
            for (auto& r : listeners) {
                Component* comp = r.get();
                if (!comp || !comp->isActiveAndEnabled() || !registered(other)) continue;
                if (pair.trigger) {
                    if (phase == Phase::Enter) comp->OnTriggerEnter2D(*other);
                    if (phase == Phase::Stay) comp->OnTriggerStay2D(*other);
                    if (phase == Phase::Exit) comp->OnTriggerExit2D(*other);
                } else {
                    if (phase == Phase::Enter) comp->OnCollisionEnter2D(col);
                    if (phase == Phase::Stay) comp->OnCollisionStay2D(col);
                    if (phase == Phase::Exit) comp->OnCollisionExit2D(col);
                }
            }
        }
    }
}

namespace Physics2D {

std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius, LayerMask mask) {
    return World().OverlapCircle(point, radius, mask);
}

Collider2D* OverlapCircle(const Vector2& point, float radius, LayerMask mask) {
    auto all = World().OverlapCircle(point, radius, mask);
    // The first one switched on, not the nearest.
    return all.empty() ? nullptr : all.front();
}

Collider2D* OverlapPoint(const Vector2& point, LayerMask mask) {
    auto all = World().OverlapPoint(point, mask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Physics2D
}  // namespace kv
