#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace kv {

// Position, rotation and scale in a parent's frame. Every write bumps a stamp on this transform
// and its descendants, so that bodies, controllers and agents follow what game code writes.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * math::Forward; }
    Vector3 right() const { return rotation() * math::Right; }
    Vector3 up() const { return rotation() * math::Up; }

    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vector3& eulerDegrees);  // in local space
    void RotateAround(const Vector3& worldAxis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& up = math::Up);

    const Matrix4& localToWorld() const;
    Matrix4 worldToLocal() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return math::Inverse(rotation()) * d; }

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless told otherwise; null parent puts the object at the top level.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[static_cast<std::size_t>(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform* Find(std::string_view childName) const;  // a direct child by name
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // Raised by every write to this transform or an ancestor.
    std::uint64_t changeStamp() const { return changeStamp_; }
    // Raised whenever this object or one below it gains or loses a component or a child, or
    // children change order: a cache of the tree's shape below it is stale once this moves.
    std::uint64_t treeVersion() const { return treeVersion_; }

    // One pass of writes to many transforms of a tree, such as an animator's bones: they share a
    // stamp, so what lies below a written bone is marked once however many of its ancestors the
    // pass writes too. A pass writes only local values and reads no world pose in between.
    class Writes {
    public:
        explicit Writes(Runtime& rt);
        void SetLocalPosition(Transform& t, const Vector3& p);
        void SetLocalRotation(Transform& t, const Quaternion& q);
        void SetLocalScale(Transform& t, const Vector3& s);

    private:
        std::uint64_t stamp_;
    };

    // Counted. While watched, a write to this transform or an ancestor puts it once on the
    // Runtime's moved list (TakeMovedTransforms), so that physics visits only what moved.
    void AddWatch() { ++watches_; }
    void RemoveWatch() { watches_ -= watches_ > 0; }

    ~Transform() override;

private:
    friend class GameObject;
    friend class Runtime;
    void MarkChanged();
    void MarkChanged(std::uint64_t stamp);
    void MarkChangedInPass(std::uint64_t stamp);
    void MarkTreeChanged();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 localToWorld_{1.0f};
    // Read and written together on every write, so side by side.
    mutable bool worldDirty_ = true;
    bool queued_ = false;  // on the Runtime's moved list
    std::uint32_t watches_ = 0;
    std::uint64_t changeStamp_ = 1;
    std::uint64_t treeVersion_ = 0;
};

}  // namespace kv
