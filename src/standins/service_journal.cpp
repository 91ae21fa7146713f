/*
 * Writes each call to the file as one JSON object, and keeps the latest 500 in memory.
 */
#include "standins/service_journal.h"

#include <cmath>

#include "engine/scene/clock.h"

void ServiceJournal::Record(std::string service, std::string event, Json params) {
    constexpr size_t kKeptInMemory = 500;
    // Rounded to milliseconds: 12.34567 becomes 12.346.
    const double time = std::round(Time::UnscaledNow() * 1000) / 1000;
    // Has to come before the push below, which moves the texts and parameters away.
    file.WriteLine(
        Json::MakeObject({{"time", time}, {"service", service}, {"event", event}, {"params", params}}).Dump());
    recent.push_back({std::move(service), std::move(event), std::move(params)});
    if (recent.size() > kKeptInMemory) recent.pop_front();
}
