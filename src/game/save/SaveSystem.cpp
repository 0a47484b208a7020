/*
 * Stores player records as files, either through a queue served by one worker thread or directly
 * on the caller's thread. SaveInBackground numbers each request per path and queues it; Run takes
 * requests in order, drops the outdated ones and records how the rest went. Both routes end in
 * WriteAtomic, which fills a twin file and renames it into place. lock_ guards the queue,
 * versions, outcomes, counters and warnings, and is not held during file work.
 */
#include "game/save/SaveSystem.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/serialization/Nrbf.hpp"
#include "game/save/SaveStream.hpp"

#include <chrono>
#include <system_error>

namespace kav {

SaveSystem::SaveSystem(kv::Runtime&) : dataFolder_(kv::DefaultDataFolder()), files_(MakeDiskFiles()) {}

// The flag is set under the lock so that the worker cannot miss it between testing its condition
// and going to sleep. The join then lasts until the queue is drained, as Run returns only when it
// is empty.
SaveSystem::~SaveSystem() {
    {
        std::lock_guard hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SaveSystem::Configure(std::filesystem::path dataFolder, std::unique_ptr<SaveFiles> files) {
    dataFolder_ = std::move(dataFolder);
    files_ = std::move(files);
}

std::filesystem::path SaveSystem::saveFolder() const {
    std::filesystem::path p = dataFolder_;
    // Appended with += because SAVE_FOLDER begins with a slash: the / operator would take it as an
    // absolute path and, on POSIX, discard the data folder.
    p += SAVE_FOLDER;
    return p;
}

std::filesystem::path SaveSystem::GetPath(std::string_view fileName) const {
    std::filesystem::path p = saveFolder() / fileName;
    // Appending keeps dots in the name: "a.b" becomes "a.b.savSn", where replace_extension would
    // lose the ".b".
    p += SAVE_EXT;
    return p;
}

// The twin lies in the same folder as the save, so the rename stays within one directory.
static std::filesystem::path Twin(const std::filesystem::path& path) {
    std::filesystem::path p = path;
    p += SaveSystem::TEMP_EXT;
    return p;
}

SaveSystem::Bytes SaveSystem::Serialize(const PlayerSaveData& record) {
    // The bytes are shared and const, so the worker can read them while the caller still holds
    // them; later changes to the record do not reach them.
    return std::make_shared<const std::vector<std::uint8_t>>(SaveToBytes(record));
}

void SaveSystem::EnsureFolder() {
    std::string error;
    if (!files_->Exists(saveFolder()) && !files_->CreateFolders(saveFolder(), &error)) kv::Log::Warning(error);
}

void SaveSystem::SaveInBackground(std::string_view saveName, Bytes bytes) {
    std::filesystem::path path = GetPath(saveName);
    EnsureFolder();
    {
        std::lock_guard hold(lock_);
        // A path seen for the first time starts from 0, so its first request is number 1.
        int version = ++latestVersion_[path.string()];
        outcome_[path.string()] = WriteOutcome::Pending;
        // Moves path away, so both map updates, which use it as their key, must come before.
        queue_.push_back({std::move(path), std::move(bytes), version});
        ++requested_;
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void SaveSystem::Save(std::string_view saveName, const PlayerSaveData& record) {
    std::filesystem::path path = GetPath(saveName);
    EnsureFolder();
    WaitForPendingWrites(kWaitMs);
    const bool written = WriteAtomic(path, SaveToBytes(record));
    {
        // The number and its outcome change under one lock, so LastWrite never sees this new
        // number with the outcome of an earlier write.
        std::lock_guard hold(lock_);
        ++latestVersion_[path.string()];
        outcome_[path.string()] = written ? WriteOutcome::Written : WriteOutcome::Failed;
    }
    ReportWarnings();
}

void SaveSystem::Run() {
    std::unique_lock hold(lock_);
    for (;;) {
        wake_.wait(hold, [&] { return stopping_ || !queue_.empty(); });
        // Past the wait, an empty queue can only mean that stopping_ is set; with requests left,
        // the loop goes on even while stopping.
        if (queue_.empty()) return;
        Request r = std::move(queue_.front());
        queue_.pop_front();
        // With versions 1, 2 and 3 of one file queued, 1 and 2 are skipped and only 3 is written.
        bool latest = IsLatestVersion(r.path, r.version);
        // Released so that callers can queue during the disk work, and because WriteAtomic may
        // call Warn, which takes this non-recursive mutex itself.
        hold.unlock();
        const bool written = latest && WriteAtomic(r.path, *r.bytes);
        hold.lock();
        // Checked again, since a newer request may have arrived during the write; its Pending must
        // not be overwritten with this older result.
        if (latest && IsLatestVersion(r.path, r.version))
            outcome_[r.path.string()] = written ? WriteOutcome::Written : WriteOutcome::Failed;
        // Skipped requests count as done too, otherwise waiters would never reach their target.
        ++done_;
        finished_.notify_all();
    }
}

// Under lock_: no later write of the same file was asked for since this one.
bool SaveSystem::IsLatestVersion(const std::filesystem::path& path, int version) const {
    const auto it = latestVersion_.find(path.string());
    return it != latestVersion_.end() && it->second == version;
}

bool SaveSystem::WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    auto failed = [&] {
        Warn("Gagal menulis save ke " + path.string() + ". Save lama tidak diubah.\n" + error);
        return false;
    };
    std::filesystem::path tmp = Twin(path);
    int handle = files_->Create(tmp, &error);
    if (handle < 0) return failed();
    bool written = files_->Write(handle, bytes, &error) && files_->Sync(handle, &error);
    std::string closeError;
    // Runs even after a failed write, so that the handle is released. Its message goes to a
    // separate string and so does not hide the first error.
    bool closed = files_->Close(handle, &closeError);
    if (written && !closed) error = closeError;
    if (!written || !closed) return failed();
    bool replaced = files_->Exists(path) && files_->Rename(tmp, path, &error);
    // A first save also comes this way: there is nothing to remove, and the twin is simply
    // renamed.
    if (!replaced) {
        // No one-step replacement: make room, then move the twin in; until then it holds the save.
        if (files_->Exists(path) && !files_->Remove(path, &error)) return failed();
        if (!files_->Rename(tmp, path, &error)) return failed();
    }
    // The rename lives in the folder: sync it too, so that it survives a power cut.
    if (!files_->SyncFolder(path.parent_path(), &error)) Warn("Folder save belum tersinkron: " + error);
    return true;
}

bool SaveSystem::WaitForPendingWrites(int timeoutMs) {
    bool done = false;
    try {
        std::unique_lock hold(lock_);
        // Fixes the goal at the start: with 5 requested and 3 done it waits for 5, and requests
        // queued meanwhile do not prolong it.
        std::uint64_t target = requested_;
        done = finished_.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] { return done_ >= target; });
    } catch (const std::system_error& e) {  // the lock or the wait itself failed
        kv::Log::Warning("Gagal menunggu save di background: {}", e.what());
        return false;
    }
    ReportWarnings();
    if (!done) kv::Log::Warning("Save di background belum selesai setelah {} ms.", timeoutMs);
    return done;
}

std::optional<PlayerSaveData> SaveSystem::LoadFromPath(const std::filesystem::path& path) {
    if (!files_->Exists(path)) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::optional<PlayerSaveData> record;
    if (files_->ReadAll(path, kv::nrbf::Limits{}.maxBytes, &bytes, &error)) record = SaveFromBytes(bytes, &error);
    if (!record) kv::Log::Warning("Failed to load file at: \n{}\n{}", path.string(), error);
    return record;
}

std::optional<PlayerSaveData> SaveSystem::Load(std::string_view fileName) {
    WaitForPendingWrites(kWaitMs);
    std::filesystem::path path = GetPath(fileName);
    std::optional<PlayerSaveData> record = LoadFromPath(path);
    if (record) return record;
    // Covers a stop between the removal of the old file and the rename in WriteAtomic, when only
    // the twin holds the save.
    record = LoadFromPath(Twin(path));
    if (record) kv::Log::Warning("Save dipulihkan dari file sementara: {}", Twin(path).string());
    return record;
}

bool SaveSystem::Delete(std::string_view fileName) {
    WaitForPendingWrites(kWaitMs);
    std::filesystem::path path = GetPath(fileName);
    bool ok = true;
    // The twin goes first: if it outlived the file, Load would bring the deleted save back. A
    // failure on one does not stop the attempt on the other.
    for (const std::filesystem::path& p : {Twin(path), path}) {
        std::string error;
        if (files_->Exists(p) && !files_->Remove(p, &error)) {
            kv::Log::Warning(error);
            ok = false;
        }
    }
    return ok;
}

SaveSystem::WriteStatus SaveSystem::LastWrite(std::string_view fileName) {
    const std::string path = GetPath(fileName).string();
    std::lock_guard hold(lock_);
    auto version = latestVersion_.find(path);
    if (version == latestVersion_.end()) return {};
    return {version->second, outcome_[path]};
}

bool SaveSystem::IsFileExist(std::string_view fileName) {
    std::filesystem::path path = GetPath(fileName);
    return files_->Exists(path) || files_->Exists(Twin(path));
}

void SaveSystem::OnUpdate() { ReportWarnings(); }

void SaveSystem::Warn(std::string message) {
    std::lock_guard hold(lock_);
    warnings_.push_back(std::move(message));
}

// Background writes only collect their warnings: the log belongs to the main thread.
void SaveSystem::ReportWarnings() {
    std::vector<std::string> pending;
    {
        std::lock_guard hold(lock_);
        // Takes the whole batch under the lock and logs it afterwards, so slow logging does not
        // hold up the worker.
        pending.swap(warnings_);
    }
    for (const std::string& w : pending) kv::Log::Warning(w);
}

}  // namespace kav
