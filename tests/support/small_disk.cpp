/*
 * Mounts a tmpfs of fixed size over a temporary folder, so that running out of space or losing
 * write access touches this mount alone.
 */
#include "support/small_disk.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include <fmt/format.h>

SmallDisk::SmallDisk(int kilobytes) : filler(folder.path + "/filler"), size(kilobytes) {
    const std::string options = fmt::format("size={}k", kilobytes);
    if (mount("tmpfs", Path().c_str(), "tmpfs", 0, options.c_str()) != 0)
        reason = fmt::format("a small disk can't be mounted here: {}", std::strerror(errno));
}

SmallDisk::~SmallDisk() {
    // Runs before the folder member removes its directory; MNT_DETACH lets the unmount succeed
    // even while a file there is open.
    if (IsMounted()) umount2(Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    std::ofstream file(filler, std::ios::binary | std::ios::app);
    const std::vector<char> block(4096, 'f');
    // Flushing each block makes a full disk show at once and end the loop; 1024 kilobytes hold at
    // most 256 blocks.
    while (file.write(block.data(), block.size()) && file.flush()) {
    }
}

void SmallDisk::Free() { std::remove(filler.c_str()); }

void SmallDisk::SetReadOnly(bool isReadOnly) {
    const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
    const std::string options = fmt::format("size={}k", size);
    if (mount("tmpfs", Path().c_str(), "tmpfs", flags, options.c_str()) != 0)
        throw std::runtime_error(fmt::format("the small disk can't be remounted: {}", std::strerror(errno)));
}
