#pragma once
#include "Player.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace kv::playtest {

// One run of a scenario: a Runtime without a window, played in fixed frames with no sleeping, by
// a Player who only presses, moves, types and clicks. The scenario reads any state it likes to
// decide where to click and whether a step has happened.
class Playtest {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::filesystem::path dataDir;   // the run's own folder
        std::filesystem::path cloudDir;  // the local cloud; empty: the data folder's "cloud"
        std::filesystem::path shotsDir;  // a picture at each step; empty: none
        bool draw = true;                // draw each frame, headless, as the player would see it
        int width = 1280, height = 720;
    };
    explicit Playtest(const Options& options);
    ~Playtest();

    // Why nothing is drawn, when drawing was asked for and is not to be had.
    const std::string& drawingError() const { return drawingError_; }
    bool drawing() const { return gl_ != nullptr; }
    // Saves what the player sees now into the shots folder (a failure also without one, into the
    // temporary folder); the path, or empty when nothing was saved.
    std::filesystem::path SavePicture(const std::string& label, bool evenWithoutShots = false);

    Runtime& runtime() { return rt_; }
    const Options& options() const { return options_; }
    Player& player() { return player_; }

    // Plays frames until `happened` holds. When `limitSeconds` of game time pass first, or an
    // error is logged, the run fails with this step's name.
    void Step(std::string name, float limitSeconds, std::function<bool()> happened);
    // Plays frames for a while, for things that take time but have no sign to wait for.
    void Play(float seconds);

    // A UI object's box on screen in pixels (origin bottom-left); empty off a screen canvas.
    Rect ScreenRectOf(const GameObject& go) const;
    // Clicks the middle of a UI object as a player who sees it would. The run fails when it is
    // switched off, off screen or under something else.
    void Click(const GameObject& go);

    int stepsDone() const { return steps_; }
    double gameSeconds() const { return rt_.time().realtimeSinceStartup; }

    // Thrown out of Step to end the run; the runner reports it, with a picture when drawing.
    struct Failed {
        std::string step;
        std::string reason;
    };

private:
    void Frame();
    void CheckErrors(const std::string& step);

    Options options_;
    std::unique_ptr<HeadlessGl> gl_;  // outlives the Runtime, whose renderer frees GL objects
    Runtime rt_;
    std::string drawingError_;
    int pictures_ = 0;
    Player player_;
    int steps_ = 0;
    std::string firstError_;
};

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace kv::playtest
