#pragma once
#include "content/characters/StaffPeople.hpp"

namespace kav::content {

// Chapter 1's people, each with one look for the whole story, inactive and facing +z. They walk
// on their own agents and carry the trigger body that feels what is thrown at them.
//
// Pak Wali Majek, the mayor: round, in khaki, a black peci, his red-and-white sash and a moustache.
// He waddles, slower than anyone in town.
StaffBody BuildMayor(const std::string& name);
// Pak Darto, the officer: the town police's brown, with the proudest moustache on the square.
StaffBody BuildOfficer(const std::string& name);
// Mang Ujang, the meatball seller: a white vest over brown trousers and the towel round his neck,
// in town and in the cell alike.
StaffBody BuildMeatballVendor(const std::string& name);

}  // namespace kav::content
