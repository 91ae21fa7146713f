/*
 * Keeps one token per name in a map whose nodes never move, so equal names give equal pointers.
 */
#include "engine/timeline/signal.h"

#include <map>

#include "engine/base/per_run.h"

namespace {

struct Tokens {
    std::map<std::string, SignalMessage> byName;
};

}  // namespace

const SignalMessage* SignalMessage::Named(std::string_view name) {
    const std::string key(name);
    return &PerRun<Tokens>().byName.try_emplace(key, SignalMessage{key}).first->second;
}
