#pragma once
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class Renderer;
}

namespace kav {

// A monitor part's screen: shows one of its wallpapers in its screen slots and, with more than
// one, changes to another at random every imgChangeDur seconds.
class MonitorScreenScript final : public kv::Component {
public:
    kv::Ref<kv::Renderer> mesh;
    std::vector<int> screenMatIdx;  // material slots that show the screen
    float imgChangeDur = 5;
    float timer = 0;
    std::vector<kv::SpriteRef> wallpapers;
    kv::MaterialPropertyBlock propBlock;  // the screen slots' texture, over the shared materials

    void SetScreen(const std::vector<kv::SpriteRef>& images);
    // The texture the first screen slot shows now, or none.
    kv::TextureRef shownTexture() const;

    void Update() override;

private:
    void ShowRandomWallpaper();
};

}  // namespace kav
