/*
 * Turns playback into bone transforms. Apply has LayerPose build each layer's pose, blends the
 * upper layers over the first and writes the result. LayerPose clears acc_, lets AddState and
 * AddClip add weighted samples to it, then divides by the total weight. Since acc_ and clipPose_
 * are shared scratch space, only one layer can be posed at a time.
 */
#include "engine/animation/Animator.hpp"

#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace kv {

// ---- pose ---------------------------------------------------------------------------------

void Animator::AddClip(const AnimationClip& clip, float normalizedTime, float weight) {
    if (weight <= 0) return;
    // A clip that does not loop holds its last moment once its time passes 1.
    float t = (clip.loop ? normalizedTime : std::min(normalizedTime, 1.0f)) * clip.length;
    const std::vector<int>& map = Binding(clip);
    Pose& pose = clipPose_;
    pose.resize(bones_.size());
    // Bones and channels without keys contribute their rest, so each bone receives the clip's full
    // weight.
    for (std::size_t b = 0; b < bones_.size(); ++b) pose[b] = bones_[b].rest;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        if (map[i] < 0) continue;
        const BoneTrack& tr = clip.tracks[i];
        BonePose& p = pose[std::size_t(map[i])];
        if (!tr.rotation.empty()) p.rotation = SampleKeys(tr.rotation, t, clip.length, clip.loop);
        if (!tr.position.empty()) {
            Vector3 v = SampleKeys(tr.position, t, clip.length, clip.loop);
            // An offset is added to the rest still held in p: rest height 1 and a sampled 0.2 give
            // 1.2.
            p.position = tr.positionIsOffset ? p.position + v : v;
        }
        if (!tr.scale.empty()) p.scale = SampleKeys(tr.scale, t, clip.length, clip.loop);
    }
    std::vector<Acc>& acc = acc_;
    acc.resize(bones_.size());
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        Quaternion q = pose[b].rotation;
        // q and -q are the same rotation, but summed they would cancel out. Turning each towards
        // the rest puts them on one side.
        if (glm::dot(q, bones_[b].rest.rotation) < 0) q = -q;
        acc[b].position += pose[b].position * weight;
        acc[b].rotation += Vector4{q.x, q.y, q.z, q.w} * weight;
        acc[b].scale += pose[b].scale * weight;
        acc[b].weight += weight;
    }
}

void Animator::AddState(const Playback& p, const AnimatorLayer& layer, float weight) {
    if (p.state < 0) return;
    const AnimatorState& s = layer.states[std::size_t(p.state)];
    if (s.clip) {
        AddClip(*s.clip, p.normalizedTime, weight);
        return;
    }
    const BlendWeights w = WeighBlend(s);
    for (std::size_t i = 0; i < s.blend.size(); ++i)
        if (s.blend[i].clip) AddClip(*s.blend[i].clip, p.normalizedTime, weight * w[i]);
}

void Animator::LayerPose(int layerIndex, Pose& pose) {
    const AnimatorLayer& layer = controller->layers[std::size_t(layerIndex)];
    LayerRun& run = layers_[std::size_t(layerIndex)];
    std::vector<Acc>& acc = acc_;
    acc.assign(bones_.size(), Acc{});
    if (run.inTransition) {
        // At 0.1 s into a 0.25 s fade w is 0.4, so the outgoing pose weighs 0.6 and the incoming
        // one 0.4.
        float w = run.fadeDuration > 0 ? math::Clamp01(run.fadeElapsed / run.fadeDuration) : 1.0f;
        if (run.fromSnapshot) {
            for (std::size_t b = 0; b < run.snapshot.size() && b < acc.size(); ++b) {
                const BonePose& s = run.snapshot[b];
                Quaternion q = glm::dot(s.rotation, bones_[b].rest.rotation) < 0 ? -s.rotation : s.rotation;
                acc[b].position += s.position * (1 - w);
                acc[b].rotation += Vector4{q.x, q.y, q.z, q.w} * (1 - w);
                acc[b].scale += s.scale * (1 - w);
                acc[b].weight += 1 - w;
            }
        } else {
            AddState(run.current, layer, 1 - w);
        }
        AddState(run.next, layer, w);
    } else {
        AddState(run.current, layer, 1);
    }
    // AddClip may have bound new bones, or nothing may have been added, so the sizes are matched
    // again.
    acc.resize(bones_.size());
    pose.resize(bones_.size());
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        const Acc& a = acc[b];
        // Nothing played on this bone, so it shows its rest, and the division below is avoided.
        if (a.weight <= 0) {
            pose[b] = bones_[b].rest;
            continue;
        }
        // The total can be below 1, for instance when one side of a fade has no clip; dividing
        // gives the other side full effect.
        pose[b].position = a.position / a.weight;
        pose[b].scale = a.scale / a.weight;
        Vector4 r = a.rotation / a.weight;
        // The constructor takes w first, while the sum stores it last. A sum of unit quaternions
        // is generally shorter than 1, hence the normalising.
        pose[b].rotation = glm::normalize(Quaternion(r.w, r.x, r.y, r.z));
    }
}

void Animator::Apply() {
    if (layers_.empty() || bones_.empty()) return;
    Pose& pose = pose_;
    LayerPose(0, pose);
    for (int l = 1; l < layerCount(); ++l) {
        const LayerRun& run = layers_[std::size_t(l)];
        if (run.weight <= 0) continue;
        Pose& over = over_;
        LayerPose(l, over);
        for (std::size_t b = 0; b < pose.size(); ++b) {
            // Bones bound after the mask was made have no entry in it and keep the pose from
            // below.
            if (b >= run.mask.size() || !run.mask[b]) continue;
            pose[b].position = math::Lerp(pose[b].position, over[b].position, run.weight);
            pose[b].scale = math::Lerp(pose[b].scale, over[b].scale, run.weight);
            pose[b].rotation = math::Slerp(pose[b].rotation, over[b].rotation, run.weight);
        }
    }
    // A bone already in its pose is left alone, and what lies below the bones written is marked
    // as moved once for the whole pose.
    Transform::Writes writes(runtime());
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        Transform* t = bones_[b].transform.get();
        // The bone's transform may have gone since it was bound.
        if (!t) continue;
        const BonePose& p = pose[b];
        // Channels that no bound clip drives are left alone, so other code can move them.
        if (bones_[b].rotation && glm::normalize(p.rotation) != t->localRotation())
            writes.SetLocalRotation(*t, p.rotation);
        if (bones_[b].position && p.position != t->localPosition()) writes.SetLocalPosition(*t, p.position);
        if (bones_[b].scale && p.scale != t->localScale()) writes.SetLocalScale(*t, p.scale);
    }
}

}  // namespace kv
