/*
 * Holds the sign-in and the achievement progress in memory, read once from a JSON file and written
 * back whole. SignIn and ReportProgress change memory first, then call Write, and restore the
 * former values if it fails, so memory does not run ahead of the file. SignIn answers through
 * replies_, so Connect must come first; ReportProgress answers through its own callback.
 */
#include "engine/services/LocalGameServices.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/AtomicFile.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

namespace kv {

LocalGameServices::LocalGameServices(std::filesystem::path dataFolder, PlayerAccount account)
    : dataFolder_(std::move(dataFolder)), account_(std::move(account)) {}

// The folder's sign-in outlives the run, as a phone stays signed in.
void LocalGameServices::Load() {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable file is not tried again and a later Load
    // cannot overwrite newer values in memory.
    loaded_ = true;
    std::string text;
    std::error_code ec;
    if (dataFolder_.empty() || !std::filesystem::exists(File(), ec)) return;
    nlohmann::json doc = ReadWholeFile(File(), &text) ? nlohmann::json::parse(text, nullptr, false)
                                                      : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!doc.is_object()) {
        Log::Warning("The game services' file {} is unreadable; signed out", File().string());
        return;
    }
    signedInAs_.id = doc.value("playerId", "");
    signedInAs_.displayName = doc.value("displayName", "");
    // A sign-in without a player id counts as signed out.
    signedIn_ = doc.value("signedIn", false) && !signedInAs_.id.empty();
    if (auto it = doc.find("achievements"); it != doc.end() && it->is_object())
        for (auto& [id, p] : it->items())
            if (p.is_number()) progress_[id] = p.get<double>();
}

bool LocalGameServices::Write(std::string* error) {
    if (faults.failWrites) {
        *error = "cannot write " + File().string() + ": refused";
        return false;
    }
    nlohmann::json doc{{"signedIn", signedIn_},
                       {"playerId", signedInAs_.id},
                       {"displayName", signedInAs_.displayName},
                       {"achievements", progress_}};
    return WriteFileAtomically(File(), doc.dump(2), error);
}

bool LocalGameServices::IsSignedIn() {
    Load();
    // The fault only hides the sign-in: signedIn_ stays as it is and shows again once the fault is
    // lifted.
    return signedIn_ && !faults.unavailable;
}

void LocalGameServices::SignIn() {
    Load();
    SignInStatus status;
    if (faults.unavailable || dataFolder_.empty() || account_.id.empty()) {
        status.error = "the game services are not reachable";
    } else {
        // Kept for the way back, as Write saves the members themselves and they must change before
        // it is called.
        bool was = signedIn_;
        PlayerAccount before = signedInAs_;
        signedIn_ = true;
        signedInAs_ = account_;
        if (std::string error; !Write(&error)) {
            signedIn_ = was;
            signedInAs_ = before;
            status.error = error;
        } else {
            status = {.status = AuthStatus::SignedIn,
                      .displayName = signedInAs_.displayName,
                      .playerId = signedInAs_.id,
                      .error = {}};
        }
    }
    replies_.statusChanged(status);
}

void LocalGameServices::ReportProgress(std::string achievementId, double percent,
                                       std::function<void(AchievementReport)> done) {
    AchievementReport report{.achievementId = achievementId, .error = {}};
    // IsSignedIn also loads the file, so the stored progress is in place before the new value is
    // compared with it.
    if (!IsSignedIn()) {
        report.error = "the player is not signed in";
    } else {
        double& p = progress_[achievementId];
        const double before = p;
        // With 40 stored, a report of 25 leaves 40, and one of 150 is cut to 100.
        p = std::max(p, std::clamp(percent, 0.0, 100.0));  // progress never goes back
        // For a new achievement the entry was created at 0, so a failed write leaves it at 0,
        // which ProgressOf also gives for an unknown id.
        if (!Write(&report.error)) p = before;
    }
    done(std::move(report));
}

double LocalGameServices::ProgressOf(const std::string& achievementId) const {
    auto it = progress_.find(achievementId);
    return it == progress_.end() ? 0.0 : it->second;
}

}  // namespace kv
