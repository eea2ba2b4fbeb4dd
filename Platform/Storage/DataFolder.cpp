#include "Platform/Storage/DataFolder.h"

#include "Platform/Core/Errors.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform {
namespace {

// A relative path counts as unset, or the saves would move with the working folder.
std::filesystem::path FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

IoError Unwritable(const std::filesystem::path& folder, std::error_code problem) {
    return IoError(fmt::format("Cannot write to the data folder {}: {}", folder.string(), problem.message()));
}

// A folder whose path is too long for a socket's address has no door: nobody knocks, and nothing else changes.
std::optional<sockaddr_un> DoorOf(const std::filesystem::path& folder) {
    const std::string path = (folder / "knock").string();
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Whether the knock was delivered. A full queue of knocks counts as heard: the holder has yet to answer those.
bool Knock(const std::filesystem::path& folder) {
    const auto door = DoorOf(folder);
    if (!door) return false;
    const int knocker = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (knocker < 0) return false;
    const char knock = 1;
    const bool heard =
        sendto(knocker, &knock, 1, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&*door), sizeof(*door)) == 1 ||
        errno == EAGAIN;
    close(knocker);
    return heard;
}

// Only the holder of the lock calls this, so a socket file that is there is left from a copy that died.
int OpenDoor(const std::filesystem::path& folder) {
    const auto door = DoorOf(folder);
    if (!door) return -1;
    unlink(door->sun_path);
    const int listener = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0) return -1;
    if (bind(listener, reinterpret_cast<const sockaddr*>(&*door), sizeof(*door)) == 0) return listener;
    close(listener);
    return -1;
}

} // namespace

std::filesystem::path DefaultDataFolder(std::string_view name) {
    if (const auto data = FolderNamedBy("XDG_DATA_HOME"); !data.empty()) return data / name;
    if (const auto home = FolderNamedBy("HOME"); !home.empty()) return home / ".local/share" / name;
    throw IoError("There is no home folder to keep saves in; name a data folder");
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code problem;
    std::filesystem::create_directories(folder, problem);
    if (problem) throw Unwritable(folder, problem);
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, {errno, std::generic_category()});

    descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) throw Unwritable(folder, {errno, std::generic_category()});
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        door_ = OpenDoor(folder);
        return;
    }

    problem = {errno, std::generic_category()};
    close(descriptor_);
    if (problem != std::errc::operation_would_block) throw Unwritable(folder, problem);
    const bool heard = Knock(folder);
    throw FolderInUseError("Another copy is already running on the data folder " + folder.string(), heard);
}

DataFolderLock::~DataFolderLock() {
    if (door_ >= 0) close(door_);
    close(descriptor_);
}

bool DataFolderLock::TakeKnock() {
    bool knocked = false;
    for (char knock = 0; door_ >= 0 && recv(door_, &knock, 1, MSG_DONTWAIT) >= 0;) knocked = true;
    return knocked;
}

} // namespace platform
