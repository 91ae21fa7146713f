// This run's calls to outside services, in order: services.jsonl, and the latest in memory.
#pragma once

#include <deque>
#include <string>

#include "engine/base/capped_file.h"
#include "engine/base/json.h"

struct ServiceCall {
    std::string service;
    std::string event;
    Json params;
};

class ServiceJournal {
public:
    void Open(const std::string& path) { file.Open(path); }
    // Never give it a key or a secret.
    void Record(std::string service, std::string event, Json params);

    const std::deque<ServiceCall>& Recent() const { return recent; }

private:
    CappedFile file;
    std::deque<ServiceCall> recent;
};
