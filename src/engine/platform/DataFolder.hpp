#pragma once
#include <filesystem>
#include <string>

namespace kv {

// $XDG_DATA_HOME/kavelori, else ~/.local/share/kavelori: where a player's saves and settings live.
std::filesystem::path DefaultDataFolder();

// Creates the folder when missing and proves it writable by writing a file there. False with one
// line for the player in *error otherwise.
bool PrepareDataFolder(const std::filesystem::path& folder, std::string* error);

}  // namespace kv
