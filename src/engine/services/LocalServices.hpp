#pragma once
#include <string>

namespace kv {

// The account a service knows the player by.
struct PlayerAccount {
    std::string id;           // stable; names the player's folder in the local cloud
    std::string displayName;  // as the player is greeted
};

// Whoever runs the game on this machine, by login name, so that every data folder of one person
// is one user of the cloud. Empty when the machine names nobody.
PlayerAccount LocalPlayerAccount();

// What a local version of a service can be told to fail at, so that a test sees the game cope.
struct LocalFaults {
    bool unavailable = false;  // as with no network or no account on the device
    bool failWrites = false;   // every write to the service's files fails
};

}  // namespace kv
