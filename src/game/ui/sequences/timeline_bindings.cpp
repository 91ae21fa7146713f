/*
 * Goes through the tracks of the director's timeline, skips those without a binding type, and
 * binds the rest to what they resolve from the container.
 */
#include "game/ui/sequences/timeline_bindings.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/timeline/timeline_director.h"

void ResolveBindings(TimelineDirector& director, const Container& container) {
    const Timeline* timeline = director.Asset();
    if (!timeline) return;
    for (const auto& track : timeline->tracks) {
        const std::type_info* type = track->BindingType();
        if (!type) continue;
        // Caught inside the loop, so one failure does not end it.
        try {
            director.Bind(track.get(), track->ResolveBinding(container));
        } catch (const std::exception& error) {
            Log::Error("Can't resolve binding for {} track, type {}, exception: {}", track->name, TypeName(*type),
                       error.what());
        }
    }
}
