// One showing of the consent form, and what the player chose in it.
#pragma once

#include <string>

namespace QuorvaleSDK {

struct CmpInfo {
    int Num = 0;  // counts the forms answered on this device, from 1
    double openedAt = 0;
    float Time = 0;  // seconds until it closed
    std::string TcfString;
    std::string AdditionalConsents;
};

}  // namespace QuorvaleSDK
