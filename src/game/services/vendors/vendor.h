// The way to the outside services. Each is a narrow interface in this folder; whoever starts the
// game installs an implementation of every one before the boot scene opens. They all answer on the
// main thread, in a later frame than the request.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/format.h"
#include "engine/base/object.h"
#include "engine/base/per_run.h"

struct VendorError {
    int code = 0;
    std::string message;
};

template <class Interface>
struct VendorSlot {
    Ref<Interface> installed;
};

template <class Interface>
void InstallVendor(Interface& implementation) {
    PerRun<VendorSlot<Interface>>().installed = &implementation;
}

template <class Interface>
Interface& Vendor() {
    Interface* installed = PerRun<VendorSlot<Interface>>().installed;
    if (!installed) throw std::logic_error("Nothing is installed as " + TypeName(typeid(Interface)));
    return *installed;
}
