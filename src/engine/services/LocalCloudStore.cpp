/*
 * Keeps the player's strings in memory and merges them with one JSON file per account. SetString
 * changes only values_ and notes the key in written_; Synchronize reads the file, lays the noted
 * keys over it, writes the result if there are such keys, and copies it back into values_. Connect
 * must come before Synchronize or SwitchAccount, as both call replies_ without a check.
 */
#include "engine/services/LocalCloudStore.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/AtomicFile.hpp"

#include <nlohmann/json.hpp>

#include <system_error>

namespace kv {

LocalCloudStore::LocalCloudStore(std::filesystem::path folder, PlayerAccount account)
    : folder_(std::move(folder)), account_(std::move(account)) {}

// Writes not yet synchronised are dropped with the old account; left in written_, they would go
// into the new account's file. Marking the account as announced keeps Synchronize from raising
// userChanged a second time.
void LocalCloudStore::SwitchAccount(PlayerAccount account) {
    account_ = std::move(account);
    values_.clear();
    written_.clear();
    accountAnnounced_ = true;
    replies_.userChanged({.userId = account_.id, .error = {}});
    Synchronize();  // the new account's values come down at once
}

std::filesystem::path LocalCloudStore::UserFile() const { return folder_ / account_.id / "store.json"; }

bool LocalCloudStore::IsAvailable() {
    if (faults.unavailable || folder_.empty() || account_.id.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    return std::filesystem::is_directory(folder_, ec);
}

// The user's values in the cloud; false, with a warning, when the file is there but unreadable.
bool LocalCloudStore::ReadCloud(std::map<std::string, std::string>* values) {
    std::string text;
    std::error_code ec;
    // No file yet means a player with no values, which is not an error.
    if (!std::filesystem::exists(UserFile(), ec)) return true;
    // Parsing without exceptions gives a discarded value for bad text, so a failed read, broken
    // JSON and a non-object all end in the branch below.
    nlohmann::json doc = ReadWholeFile(UserFile(), &text) ? nlohmann::json::parse(text, nullptr, false)
                                                          : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!doc.is_object()) {
        Log::Warning("The cloud copy in {} is unreadable; it is replaced at the next write", UserFile().string());
        return false;
    }
    for (auto& [key, v] : doc.items())
        if (v.is_string()) (*values)[key] = v.get<std::string>();
    return true;
}

void LocalCloudStore::Synchronize() {
    if (!IsAvailable()) {
        replies_.synchronized({.succeeded = false, .error = "the cloud is not reachable"});
        return;
    }
    // The platform tells who the device's account is the first time the store is used.
    if (!accountAnnounced_) {
        accountAnnounced_ = true;
        replies_.userChanged({.userId = account_.id, .error = {}});
    }
    std::map<std::string, std::string> merged;
    ReadCloud(&merged);
    bool othersWrote = false;
    for (const auto& [key, value] : merged) {
        auto mine = values_.find(key);
        // Suppose the file has a=1 and b=2, and memory has a=1 and b=5. If b was written here,
        // nothing counts as changed, since 5 will win; if not, the 2 came from elsewhere and is
        // reported.
        if (!written_.contains(key) && (mine == values_.end() || mine->second != value)) othersWrote = true;
    }
    for (const std::string& key : written_) merged[key] = values_[key];

    CloudSyncResult result{.succeeded = true, .error = {}};
    // Without own writes the file is left untouched and the synchronisation only reads.
    if (!written_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(UserFile().parent_path(), ec);
        std::string error;
        if (faults.failWrites) {
            result = {.succeeded = false, .error = "cannot write " + UserFile().string() + ": refused"};
        } else if (!WriteFileAtomically(UserFile(), nlohmann::json(merged).dump(), &error)) {
            result = {.succeeded = false, .error = error};
        }
    }
    if (result.succeeded) {
        // Forgotten only after success: keys kept after a failed write are tried again next time
        // and still win over the file.
        written_.clear();
    } else {
        Log::Warning("The cloud copy was not written: {}", result.error);
    }
    // Values written here stay in the local copy either way, for the next synchronisation.
    for (auto& [key, value] : merged)
        if (!written_.contains(key)) values_[key] = value;
    // Raised after values_ is updated, so a handler that calls GetString sees the new values.
    if (othersWrote) replies_.savedDataChanged();
    replies_.synchronized(result);
}

std::string LocalCloudStore::GetString(std::string_view key) {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

void LocalCloudStore::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    written_.emplace(key);
}

}  // namespace kv
