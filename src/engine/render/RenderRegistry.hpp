#pragma once
#include "engine/scene/Runtime.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kv {

class Camera;
class Light;
class LightRoom;
class Occluder;
class Renderer;

// What is enabled and drawable in this Runtime: components add themselves while enabled.
class RenderRegistry : public RuntimeService {
public:
    explicit RenderRegistry(Runtime&) {}

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<LightRoom*> rooms;
    std::vector<Occluder*> occluders;
    std::vector<Renderer*> renderers;
    // Bumped when a static renderer comes or goes, so the cached sun shadow is redrawn.
    std::uint64_t staticVersion = 1;
    // Switched on or given a material since the renderer's warm-up last looked (it may hold one
    // twice); what is switched off again leaves it.
    std::vector<Renderer*> changed;

    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace kv
