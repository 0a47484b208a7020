#pragma once
#include "Playtest.hpp"

#include <string>
#include <vector>

namespace kav {
class ComputerSetScript;
}

namespace kv::playtest {

// Where each part of a seat stands when the watch begins, to say later how far the furthest one
// crept and turned by itself and whether all of them rest.
class SeatDrift {
public:
    explicit SeatDrift(const kav::ComputerSetScript& seat);
    // Prints the most any part moved and turned since, and how many are awake; returns the most moved.
    float Report(const std::string& when) const;

private:
    struct Watched {
        Ref<GameObject> part;
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Watched> parts_;
};

}  // namespace kv::playtest
