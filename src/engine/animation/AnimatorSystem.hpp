#pragma once
#include "engine/scene/Runtime.hpp"

#include <vector>

namespace kv {

class Animator;

// Advances every enabled animator once a frame, after Update and the frame's routines.
class AnimatorSystem : public RuntimeService {
public:
    explicit AnimatorSystem(Runtime& rt) : rt_(rt) {}
    void Add(Animator* a);
    void Remove(Animator* a);
    void OnUpdate() override;

private:
    Runtime& rt_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> live_;
};

}  // namespace kv
