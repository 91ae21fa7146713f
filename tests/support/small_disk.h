// A small disk of its own, for a test that fills it or makes it read-only: a tmpfs mounted on a fresh folder.
// Mounting needs root, or the right to mount; where it is refused, Reason() says why and the test skips.
#pragma once

#include <string>

#include "support/engine_test.h"

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 1024);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    bool IsMounted() const { return reason.empty(); }
    const std::string& Reason() const { return reason; }

    // Takes every byte that is left, or gives them back.
    void Fill();
    void Free();
    void SetReadOnly(bool isReadOnly);

    // Where it is mounted.
    const std::string& Path() const { return folder.path; }

private:
    TemporaryDirectory folder;
    std::string reason;
    std::string filler;
    int size;
};

#define SKIP_WITHOUT(disk) \
    if (!(disk).IsMounted()) GTEST_SKIP() << (disk).Reason()
