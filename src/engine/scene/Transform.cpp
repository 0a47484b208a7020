/*
 * Keeps a tree of poses: writes store local values, and world values are worked out from them on
 * demand. A write marks the transform and its descendants dirty under a new stamp and queues the
 * watched ones on the Runtime's moved list. SetParent relinks the tree, keeps the Runtime's
 * top-level objects in step, then runs the enabling and disabling that follow.
 */
#include "engine/scene/Transform.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"

#include <glm/gtc/matrix_inverse.hpp>

namespace kv {

void Transform::MarkChanged() {
    // A plain counter on the Runtime: animators write hundreds of bones a frame.
    MarkChanged(++runtime().transformStamp_);
}

Transform::~Transform() {
    // The moved list holds bare pointers, so a queued transform must leave it before its memory
    // goes.
    if (queued_) std::erase(runtime().movedTransforms_, this);
}

// Never stops early, unlike the pass version: a descendant that is already dirty still needs the
// new stamp.
void Transform::MarkChanged(std::uint64_t stamp) {
    worldDirty_ = true;
    changeStamp_ = stamp;
    if (watches_ && !queued_) {
        queued_ = true;
        runtime().movedTransforms_.push_back(this);
    }
    for (Transform* c : children_) c->MarkChanged(stamp);
}

// Marked in this pass and dirty still, it and all below it are marked already: a dirty
// transform's descendants are dirty too, since reading a pose cleans only its ancestors.
void Transform::MarkChangedInPass(std::uint64_t stamp) {
    // With a hip above a knee, writing the hip stamps the knee, so writing the knee later in the
    // pass ends here, its local value already stored.
    if (changeStamp_ == stamp && worldDirty_) return;
    worldDirty_ = true;
    changeStamp_ = stamp;
    if (watches_ && !queued_) {
        queued_ = true;
        runtime().movedTransforms_.push_back(this);
    }
    for (Transform* c : children_) c->MarkChangedInPass(stamp);
}

Transform::Writes::Writes(Runtime& rt) : stamp_(++rt.transformStamp_) {}

void Transform::Writes::SetLocalPosition(Transform& t, const Vector3& p) {
    t.localPosition_ = p;
    t.MarkChangedInPass(stamp_);
}
void Transform::Writes::SetLocalRotation(Transform& t, const Quaternion& q) {
    t.localRotation_ = glm::normalize(q);
    t.MarkChangedInPass(stamp_);
}
void Transform::Writes::SetLocalScale(Transform& t, const Vector3& s) {
    t.localScale_ = s;
    t.MarkChangedInPass(stamp_);
}

void Transform::MarkTreeChanged() {
    for (Transform* t = this; t; t = t->parent_) ++t->treeVersion_;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

// The call on the parent cleans every ancestor before this flag is cleared, so a clean transform
// never has a dirty ancestor. The reference is to the cache, which a later rebuild overwrites.
const Matrix4& Transform::localToWorld() const {
    if (worldDirty_) {
        Matrix4 local = math::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Matrix4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vector3 Transform::position() const { return Vector3(localToWorld()[3]); }
Quaternion Transform::rotation() const {
    // Built from the chain of rotations, not from the matrix, so scale plays no part.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorld() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return Vector3(worldToLocal() * Vector4(p, 1.0f)); }

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkChanged();
}
void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(parent_ ? math::Inverse(parent_->rotation()) * q : q);
    MarkChanged();
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = glm::normalize(parent_ ? math::Inverse(parent_->rotation()) * q : q);
    MarkChanged();
}

void Transform::Rotate(const Vector3& e) { SetLocalRotation(localRotation_ * math::Euler(e)); }
void Transform::RotateAround(const Vector3& axis, float degrees) {
    Quaternion q = math::AngleAxis(degrees, axis);
    // Multiplying on the left turns about a world axis, where Rotate multiplies on the right for
    // local ones. The position stays.
    SetRotation(q * rotation());
}
void Transform::LookAt(const Vector3& p, const Vector3& up) {
    Vector3 d = p - position();
    // Closer than a millionth of a unit there is no direction to face, so the rotation is kept.
    if (math::SqrLength(d) < 1e-12f) return;
    SetRotation(math::LookRotation(d, up));
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& c = parent_->children_;
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i] == this) return static_cast<int>(i);
    return 0;
}
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    // Moving A to 2 among A, B, C erases it, then inserts at the end of B, C. The clamp to size
    // minus one keeps that insert in range.
    index = std::clamp(index, 0, static_cast<int>(c.size()) - 1);
    if (c[static_cast<std::size_t>(index)] == this) return;
    std::erase(c, this);
    c.insert(c.begin() + index, this);
    parent_->MarkTreeChanged();
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view n) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == n) return c;
    return nullptr;
}
Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* np, bool worldStays) {
    if (np == parent_) return;
    // IsChildOf is true of the transform itself too, so neither it nor a descendant can become its
    // parent and close a loop.
    if (np && np->IsChildOf(this)) return;
    GameObject& go = gameObject();
    Runtime& rt = runtime();
    // The world pose has to be read while the old parent is still linked.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    Scene oldScene = go.scene();
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->MarkTreeChanged();
    } else {
        rt.Unregister(&go);
    }
    parent_ = np;
    if (np) {
        np->children_.push_back(this);
        np->MarkTreeChanged();
    } else {
        go.scene_ = oldScene;
        rt.Register(&go);
    }
    if (worldStays) {
        localPosition_ = np ? np->InverseTransformPoint(wp) : wp;
        localRotation_ = glm::normalize(np ? math::Inverse(np->rotation()) * wr : wr);
        Vector3 ps = np ? np->lossyScale() : Vector3{1, 1, 1};
        // World scale 2 under parent scale 4 gives 0.5. An axis where the parent's scale is 0
        // takes the world scale undivided.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    // Needed even when the local values stay, as the cached matrix was built with the old parent.
    MarkChanged();
    std::vector<Ref<Component>> enabling, disabling;
    go.RefreshActive(enabling, disabling);
    rt.RunDisabling(disabling);
    rt.RunEnabling(enabling);
}

}  // namespace kv
