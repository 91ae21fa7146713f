#include "engine/base/per_run.h"

#include <vector>

namespace {

std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}

}  // namespace

void AtRunEnd(void (*cleanUp)()) { CleanUps().push_back(cleanUp); }

void EndRun() {
    // A destructor may bring other state back to life; that is then cleaned up in its turn.
    auto& cleanUps = CleanUps();
    while (!cleanUps.empty()) {
        const auto cleanUp = cleanUps.back();
        cleanUps.pop_back();
        cleanUp();
    }
}
