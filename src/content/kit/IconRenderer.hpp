#pragma once
#include "engine/render/Texture.hpp"
#include "engine/scene/Runtime.hpp"

#include <map>
#include <string>

namespace kv {
class GameObject;
}

namespace kav::content {

// Item icons drawn from the items' own models, so that the two always agree: the model is seen
// from a three-quarter angle above its front, in a soft light of its own, on a transparent
// background. Icons are cached by name for the Runtime's life. Needs the RenderSystem initialised
// on a current GL context; drawing happens at once, between frames or inside one.
class IconRenderer : public kv::RuntimeService {
public:
    explicit IconRenderer(kv::Runtime& rt) : rt_(rt) {}

    int size = 128;  // pixels, square
    // Drawn at twice the size and averaged down, for smooth edges at any quality.
    int supersample = 2;

    // The icon of a template, by its path ("Items/Chair"); null when there is no such template.
    kv::SpriteRef IconOf(const std::string& templatePath);
    // The icon of a tree that is already built, cached under a name.
    kv::SpriteRef IconOf(kv::GameObject& root, const std::string& name);
    // Only what is already drawn, or null.
    kv::SpriteRef Cached(const std::string& name) const;
    // How many icons have been drawn (not served from the cache).
    int drawCount() const { return drawCount_; }

private:
    kv::Image Draw(kv::GameObject& root);
    kv::Runtime& rt_;
    std::map<std::string, kv::SpriteRef> cache_;
    int drawCount_ = 0;
};

}  // namespace kav::content
