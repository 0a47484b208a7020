/*
 * Replaces a file through a synced temporary twin, and reads a file back whole. A failed write
 * names the step, the path and the system's reason in *error, so error must not be null.
 */
#include "engine/platform/AtomicFile.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kv {

namespace {

bool Fail(std::string* error, const std::filesystem::path& file, const char* what) {
    *error = fmt::format("{} {}: {}", what, file.string(), std::strerror(errno));
    return false;
}

// One write may take only part of the bytes: if it accepts 6 of 10, the loop goes on with the
// other 4. A signal that interrupts the call only repeats it.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, tmp, "cannot create");
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        // Runs before close and unlink, which could overwrite the errno it reports.
        Fail(error, tmp, "cannot write");
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) return Fail(error, tmp, "cannot close");
    if (::rename(tmp.c_str(), file.c_str()) != 0) return Fail(error, file, "cannot replace");
    // The rename itself lives in the folder: sync it too, so it survives a power cut.
    std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, because the new content already stands under its final name.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string* bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file passes: copying nothing sets failbit on s, not badbit on in, and the result is
    // an empty string.
    if (in.bad()) return false;
    *bytes = std::move(s).str();
    return true;
}

}  // namespace kv
