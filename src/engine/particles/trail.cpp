/*
 * Expired samples leave at the back and new ones enter at the front.
 */
#include "engine/particles/trail.h"

void Trail::LateUpdate() {
    while (!samples.empty() && Time::Now() - samples.back().time > lifetime) samples.pop_back();
    if (emit && Time::Delta() > 0) samples.push_front({object->ToWorld(base), object->ToWorld(tip), Time::Now()});
}
