#pragma once
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/Runtime.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace kv::bench {

// The game as it runs with a returning player's cafe of twenty seats: a renderer on a headless
// context, the machine's clocks (the load's budget reads the monotonic one) and a save folder of
// the bench's own.
struct CafeRig {
    static constexpr int kWidth = 1280, kHeight = 720;
    static constexpr int kSeats = 20;
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kBill = 24 * 3600;  // seconds of play an accepted bill is given

    std::unique_ptr<HeadlessGl> gl;
    Runtime rt{13};
    RenderSystem* renderer = nullptr;
    std::filesystem::path folder;
    int placed = 0;

    CafeRig();
    ~CafeRig();
    // Empty when the rig is ready, else what failed.
    std::string Start(int items);
    // The scene change, then frames (drawn, as the black screen is) until the items are back.
    bool EnterCafe();
    int BusySeats() const;
    // One frame of rules and physics that nobody draws. The renderer is what empties the draw
    // queue, so it is emptied here as a drawn frame would, or every frame's canvases pile up.
    void FrameUndrawn();
    // Customers come by themselves; the operator accepts every bill until the seats are all in use.
    // Their play then lasts the run (see HoldTheRush).
    void FillSeats(float limitSeconds);
    // The cafe's busiest hour, held: the chances that would end every seat's play at once, or a
    // seat's before its bill is up, are turned off; the customers, the kids who come to watch and
    // the day's other rolls stay.
    void HoldTheRush();
    // The busiest view inside: from the first room's front corner by the door, across both rooms.
    void StandInside();
};

// Pictures of the full cafe's busiest view, by day and by night, at both qualities.
int WriteCafeShots(const std::string& dir);

}  // namespace kv::bench
