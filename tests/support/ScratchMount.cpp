/*
 * Mounts a temporary or read-only file system on a folder and detaches it when the object goes.
 * The factories return an object even when a mount call fails, with the reason in problem_;
 * mounted_ tracks separately whether there is something to unmount.
 */
#include "support/ScratchMount.h"

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace testing_support {

ScratchMount ScratchMount::Tmpfs(const std::filesystem::path& folder, int kilobytes) {
    ScratchMount mount(folder);
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0) {
        mount.Fail("mount -t tmpfs -o " + size);
        return mount;
    }
    mount.mounted_ = true;
    return mount;
}

ScratchMount ScratchMount::ReadOnlyView(const std::filesystem::path& source,
                                        const std::filesystem::path& folder) {
    ScratchMount mount(folder);
    if (::mount(source.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        mount.Fail("mount --bind");
        return mount;
    }
    // Set before the remount: if that fails, Mounted() is false because of the problem text, yet
    // the destructor still removes the bind mount.
    mount.mounted_ = true;
    // A bind mount takes the read-only flag only when it is mounted again.
    if (::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        mount.Fail("mount -o remount,bind,ro");
    return mount;
}

// The source gives up its claim, so that only one of the two unmounts the folder.
ScratchMount::ScratchMount(ScratchMount&& other) noexcept
    : folder_(std::move(other.folder_)),
      problem_(std::move(other.problem_)),
      mounted_(std::exchange(other.mounted_, false)) {}

ScratchMount::~ScratchMount() {
    // A lazy detach works even while files in the folder are still open.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

// Reads errno, so it belongs directly after the failed call.
void ScratchMount::Fail(const std::string& step) {
    problem_ = step + " on " + folder_.string() + ": " + std::strerror(errno);
}

void ScratchMount::FillLeaving(int kilobytes) const {
    struct statvfs disk {};
    if (::statvfs(folder_.c_str(), &disk) != 0) throw std::runtime_error("statvfs " + folder_.string());
    const long long free = static_cast<long long>(disk.f_bavail) * static_cast<long long>(disk.f_frsize);
    // With 1024 KB free and 101 to leave, 945152 bytes are written: 230 full blocks of 4096 and a
    // last one of 3072.
    const long long fill = free - 1024LL * kilobytes;
    if (fill <= 0) return;
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, '\0');
    for (long long left = fill; left > 0; left -= 4096)
        filler.write(block.data(), static_cast<std::streamsize>(std::min<long long>(left, 4096)));
}

}  // namespace testing_support
