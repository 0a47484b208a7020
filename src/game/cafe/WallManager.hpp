#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace kav {

class PaintableWallScript;

// On the game manager's object: every saved surface, in save order, and their paint's save and load.
class WallManager final : public kv::Component {
public:
    // Colour paint on these counts for the chapter's painting quest.
    static constexpr std::array<std::string_view, 4> QUEST_WALLS_ID{"wall-top-quest", "wall-kiri-quest",
                                                                    "wall-kanan-quest", "wall-belakang-quest"};

    std::vector<kv::Ref<PaintableWallScript>> _walls;

    // At cafe start: each saved record onto the first surface of its id. A paint id that names
    // nothing leaves that surface as it is.
    void LoadWallPaint();
    // Every surface's record into the save record, without writing.
    void SaveWallPaint();
};

}  // namespace kav
