#pragma once

namespace kv {
class GameObject;
}

namespace kav::content {

// The police post on the square, with its cell. Marks under "PolicePost/Marks" are where the
// police's rules put people: "Arrest" (the caught player), "OfficerStart" and "OfficerEnd" (the
// arresting officer's walk), "Cell", "Free" and "Toilet"; "Prisoners" and "DutyOfficer" stand in
// it. The rules are wired to them by AddPolice.
kv::GameObject* BuildPolicePost(kv::GameObject* parent);

}  // namespace kav::content
