// The local versions of every outside service. They send nothing anywhere: they behave as the
// services file says, and write what they are asked to a journal.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class ServiceJournal;
struct StandInViews;

class StandIns {
public:
    // Reads the file (empty: assets/data/services.json) and installs every vendor for this run. With
    // no journal path, calls are kept in memory only. A bad file throws, with one clear line.
    static void Install(const std::string& servicesFile, const std::string& journalPath);
    static StandIns& Get();

    StandIns();
    ~StandIns();

    // Replaces the members that the JSON text names. Bad text throws DataError and changes nothing.
    void Merge(std::string_view json);

    const ServiceJournal& Journal() const;
    // The templates of the test ads and dialogs, which content fills.
    StandInViews& Views();

private:
    struct Services;
    std::unique_ptr<Services> services;
};
