#pragma once
#include "game/core/Singleton.hpp"

namespace kav {

// The cafe scene's coordinator. While it is loading the cafe, saves are refused, so that a record
// half filled from the scene never reaches the disk.
class GameManager final : public SceneInstance<GameManager> {
public:
    bool IsFinishLoading = false;
    // A fight or a story scene owns the music: the clock's day and night tracks stay off.
    bool isBGMOverriden = false;
};

}  // namespace kav
