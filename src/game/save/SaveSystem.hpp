#pragma once
#include "engine/scene/Runtime.hpp"
#include "game/save/PlayerSaveData.hpp"
#include "game/save/SaveFiles.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kav {

// Whole-record save files under the data folder. Writes run one at a time on a background thread
// through a temporary twin (written, synced, renamed over the file, the folder synced), so that a
// crash leaves the old file or the new one whole; a write that a newer one of the same file has
// superseded is skipped. Reads fall back to the twin.
class SaveSystem final : public kv::RuntimeService {
public:
    static constexpr std::string_view SAVE_FOLDER = "/saves";
    static constexpr std::string_view SAVE_EXT = ".savSn";
    static constexpr std::string_view TEMP_EXT = ".tmp";
    static constexpr int kWaitMs = 3000;  // what reads, deletes and quits wait for pending writes

    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    enum class WriteOutcome { None, Pending, Written, Failed };
    // The newest write asked of a file: its number (0 before any) and how it has gone.
    struct WriteStatus {
        int request = 0;
        WriteOutcome outcome = WriteOutcome::None;
    };

    explicit SaveSystem(kv::Runtime&);
    ~SaveSystem() override;  // carries out the writes still queued

    // The data folder whose "/saves" holds the files, and the file operations; by default the
    // player's data folder and the disk. Set before the first save.
    void Configure(std::filesystem::path dataFolder, std::unique_ptr<SaveFiles> files = MakeDiskFiles());

    static Bytes Serialize(const PlayerSaveData& record);
    void SaveInBackground(std::string_view saveName, Bytes bytes);       // returns at once
    void Save(std::string_view saveName, const PlayerSaveData& record);  // on this thread, unversioned
    bool WaitForPendingWrites(int timeoutMs);  // false, with a warning, when writes are still running
    std::optional<PlayerSaveData> Load(std::string_view fileName);
    // Lets a caller tell the player whether the save it asked for reached the disk.
    WriteStatus LastWrite(std::string_view fileName);
    bool Delete(std::string_view fileName);       // the twin, then the file; false when one stays
    bool IsFileExist(std::string_view fileName);  // the file or its twin

    std::filesystem::path saveFolder() const;
    std::filesystem::path GetPath(std::string_view fileName) const;

    void OnUpdate() override;  // reports the warnings of finished background writes

private:
    bool IsLatestVersion(const std::filesystem::path& path, int version) const;
    struct Request {
        std::filesystem::path path;
        Bytes bytes;
        int version = 0;
    };

    void EnsureFolder();
    void Run();
    bool WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    std::optional<PlayerSaveData> LoadFromPath(const std::filesystem::path& path);
    void Warn(std::string message);
    void ReportWarnings();

    std::filesystem::path dataFolder_;
    std::unique_ptr<SaveFiles> files_;

    std::mutex lock_;
    std::condition_variable wake_, finished_;
    std::deque<Request> queue_;
    std::map<std::string, int> latestVersion_;
    std::map<std::string, WriteOutcome> outcome_;  // of each file's latest version
    std::vector<std::string> warnings_;
    std::uint64_t requested_ = 0, done_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace kav
