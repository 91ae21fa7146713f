#include "drive/measures.h"

#include <unistd.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace {

double ResidentMegabytes() {
    std::ifstream memory("/proc/self/statm");
    double totalPages = 0, residentPages = 0;
    memory >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Rounded(double figure) { return std::round(figure * 100) / 100; }

}  // namespace

namespace Measures {

Json Statistics() {
    return Json::MakeObject({{"frames", Time::FrameCount()},
                             {"objects", Scenes::ObjectCount()},
                             {"subscriptions", EventBase::CountSubscriptions()},
                             {"tweens", Tweens::Count()},
                             {"errors", Log::ErrorCount()},
                             {"rssMb", Rounded(ResidentMegabytes())}});
}

}  // namespace Measures
