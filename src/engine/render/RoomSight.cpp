/*
 * Decides whether the walls of rooms hide a box from one camera. The constructor projects the open
 * openings of the walled rooms to rectangles of the view, finds the room the eye is in and which
 * openings lead into other rooms, and from these builds two lists per room: where it looks
 * outdoors, and where the eye's room looks into it. Hides then finds which side of the walls a box
 * lies on and tests its own rectangle against the fitting list. It stays cautious: a box it cannot
 * place behind walls counts as seen.
 */
#include "engine/render/RoomSight.hpp"

#include "engine/render/LightRoom.hpp"
#include "engine/render/RenderImpl.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <limits>

namespace kv {

namespace {

// Points nearer the eye's plane than this are where a box passes the eye: their rays still count.
constexpr float kEyeDepth = 1e-5f;
// The rasteriser's rounding: an opening is taken this many pixels wider all round.
constexpr float kMarginPixels = 2;

bool Within(const Vector3& local, const Vector3& half) {
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

}  // namespace

bool ViewRect::Overlaps(const ViewRect& o) const {
    return !Empty() && !o.Empty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
}

ViewRect ViewRect::Intersection(const ViewRect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }

// Bits 0, 1 and 2 of the index pick the plus side of x, y and z, so corner 5 is +x, -y, +z. SeenAt
// finds the box's edges by this order.
std::array<Vector3, 8> Corners(const Bounds& box, const Matrix4& toWorld) {
    std::array<Vector3, 8> c;
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        c[static_cast<std::size_t>(i)] = Vector3(toWorld * Vector4(box.center + sign * box.extents, 1.0f));
    }
    return c;
}

ViewRect SeenAt(const Matrix4& viewProj, const std::array<Vector3, 8>& corners) {
    std::array<Vector4, 8> clip;
    for (std::size_t i = 0; i < 8; ++i) clip[i] = viewProj * Vector4(corners[i], 1.0f);
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that with no point added it stays empty through the clipping at the
    // end.
    ViewRect r{{kFar, kFar}, {-kFar, -kFar}};
    auto add = [&r](const Vector4& p) {
        const Vector2 ndc = Vector2(p) / p.w;
        r.min = glm::min(r.min, ndc);
        r.max = glm::max(r.max, ndc);
    };
    for (std::size_t i = 0; i < 8; ++i) {
        if (clip[i].w > kEyeDepth) add(clip[i]);
        // The edges to the corners that differ in one axis, each once.
        for (std::size_t axis : {1u, 2u, 4u}) {
            if (i & axis) continue;
            const Vector4 &a = clip[i], &b = clip[i | axis];
            if ((a.w > kEyeDepth) == (b.w > kEyeDepth)) continue;
            // The point on the edge where w equals kEyeDepth. With w of 2 and -2 it lies about
            // halfway, and dividing by so small a w throws it far out of the view, to be clipped
            // to the border.
            add(a + (b - a) * ((kEyeDepth - a.w) / (b.w - a.w)));
        }
    }
    return r.Intersection(ViewRect::Whole());
}

RoomSight::RoomSight(const CameraView& v, const std::vector<LightRoom*>& rooms, bool enabled) : viewProj_(v.viewProj) {
    if (!enabled) return;
    const float lines = std::max(v.camera->pixelRect().height, 1.0f);
    // The view is 2 wide in these coordinates, so two pixels of 1280 come to 2 * 2 / 1280 =
    // 0.003125.
    const Vector2 margin{kMarginPixels * 2 / std::max(v.camera->pixelRect().width, 1.0f), kMarginPixels * 2 / lines};
    // The eye in an opening, or nearer one than the near plane, sees through it every way.
    const float reach = v.camera->nearClip + 0.02f;
    for (const LightRoom* lr : rooms) {
        if (!lr->walled) continue;
        Room room;
        room.toLocal = lr->transform().worldToLocal();
        room.half = lr->size * 0.5f;
        const Vector3 eye = Vector3(room.toLocal * Vector4(v.position, 1.0f));
        const Matrix4 toWorld = lr->transform().localToWorld();
        for (const RoomOpening& opening : lr->openings) {
            if (const GameObject* shut = opening.shutBy.get(); shut && shut->activeInHierarchy()) continue;
            const Bounds& o = opening.box;
            ViewRect seen = ViewRect::Whole();
            if (!Within(eye - o.center, o.extents + reach)) {
                seen = SeenAt(viewProj_, Corners(o, toWorld));
                if (seen.Empty()) continue;
                seen = ViewRect{seen.min - margin, seen.max + margin}.Intersection(ViewRect::Whole());
            }
            room.openings.push_back({seen, o.Transformed(toWorld)});
        }
        // The size before the push is this room's index. Where rooms overlap, the first that holds
        // the eye is taken.
        if (eyeRoom_ < 0 && Within(eye, room.half)) eyeRoom_ = static_cast<int>(rooms_.size());
        rooms_.push_back(std::move(room));
    }
    // An opening whose box reaches into another walled room leads there, not out.
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        for (Opening& o : rooms_[i].openings)
            for (std::size_t k = 0; k < rooms_.size() && o.leadsTo < 0; ++k)
                if (k != i && SideOf(rooms_[k], o.world) != Side::Outside) o.leadsTo = static_cast<int>(k);
    // Needs leadsTo of all openings, so it cannot be merged into the loop before.
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        Room& room = rooms_[i];
        // Out of the room, straight or through the next room on: not back again.
        for (const Opening& o : room.openings) {
            if (o.leadsTo < 0) {
                room.outward.push_back(o.seen);
                continue;
            }
            for (const Opening& on : rooms_[static_cast<std::size_t>(o.leadsTo)].openings)
                if (on.leadsTo != static_cast<int>(i))
                    if (ViewRect both = o.seen.Intersection(on.seen); !both.Empty()) room.outward.push_back(both);
        }
        // From inside another room, where an opening of each lines up.
        if (eyeRoom_ < 0 || static_cast<int>(i) == eyeRoom_) continue;
        for (const Opening& out : rooms_[static_cast<std::size_t>(eyeRoom_)].openings)
            for (const Opening& in : room.openings)
                if (ViewRect both = out.seen.Intersection(in.seen); !both.Empty()) room.fromEye.push_back(both);
    }
}

RoomSight::Side RoomSight::SideOf(const Room& room, const Bounds& worldBox) {
    // Measured in the room's own axes. With a half size of 2 and a box half size of 0.5, a centre
    // at 1.5 is Inside, at 2 Across and at 3 Outside.
    const Bounds local = worldBox.Transformed(room.toLocal);
    const Vector3 c = glm::abs(local.center);
    if (glm::all(glm::lessThanEqual(c + local.extents, room.half))) return Side::Inside;
    if (glm::any(glm::greaterThan(c - local.extents, room.half))) return Side::Outside;
    return Side::Across;
}

bool RoomSight::SeenThrough(const ViewRect& seen, const std::vector<ViewRect>& through) {
    for (const ViewRect& r : through)
        if (seen.Overlaps(r)) return true;
    return false;
}

// With the eye outdoors, only a box wholly inside a walled room can be hidden. With the eye in a
// room, whatever is in that room or reaches through its walls is kept, unless it is marked as
// facing outwards.
bool RoomSight::Hides(const Bounds& worldBox, bool outside) const {
    if (eyeRoom_ >= 0) {
        const Room& eye = rooms_[static_cast<std::size_t>(eyeRoom_)];
        const ViewRect seen = SeenAt(viewProj_, Corners(worldBox, Matrix4(1.0f)));
        if (outside) return !SeenThrough(seen, eye.outward);
        if (SideOf(eye, worldBox) != Side::Outside) return false;
        // Wholly in another room it is seen only into that room; across its walls, also from outdoors.
        for (std::size_t i = 0; i < rooms_.size(); ++i) {
            if (static_cast<int>(i) == eyeRoom_) continue;
            const Side side = SideOf(rooms_[i], worldBox);
            if (side == Side::Inside) return !SeenThrough(seen, rooms_[i].fromEye);
            // Not seen by way of this room, a box across its walls may still be seen outdoors, so
            // the search goes on to the test after the loop.
            if (side == Side::Across && SeenThrough(seen, rooms_[i].fromEye)) return false;
        }
        return !SeenThrough(seen, eye.outward);
    }
    for (const Room& room : rooms_)
        if (SideOf(room, worldBox) == Side::Inside)
            return !SeenThrough(SeenAt(viewProj_, Corners(worldBox, Matrix4(1.0f))), room.outward);
    return false;
}

}  // namespace kv
