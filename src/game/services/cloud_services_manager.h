// Brings up the cloud services and signs the player in anonymously, retrying both until they succeed.
#pragma once

#include "engine/base/object.h"
#include "engine/scene/routine.h"

class CloudServicesManager : public Object {
public:
    // The first call starts it.
    static CloudServicesManager& Instance();

    bool IsInited() const;
    bool IsSignedIn() const;

private:
    Routine Initialize();
    Routine InitializeServices();
    Routine SignInAnonymouslyAsync();

    bool hasStarted = false;
    bool servicesAsyncInitializationFinished = false;
};
