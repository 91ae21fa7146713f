// Moments on a timeline's tracks, and the tokens that tie them to the scene.
#pragma once

#include <string>
#include <string_view>

// A token. Two parties that hold the same one belong together; compare the pointers.
class SignalMessage {
public:
    // The one token of that name.
    static const SignalMessage* Named(std::string_view name);

    std::string name;
};

// Fires once as the director passes its time.
struct SignalEmitter {
    virtual ~SignalEmitter() = default;

    float time = 0;
    std::string signal;  // the reaction to call; may be empty
    // For the reactions that take one.
    float number = 0;
    std::string text;
};

struct SignalEmitterWithMessage : SignalEmitter {
    const SignalMessage* message = nullptr;
};
