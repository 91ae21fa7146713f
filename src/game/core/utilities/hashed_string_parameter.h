// The name of an animator or shader parameter, with its hash worked out once.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"

// Animators and shaders hash their names alike here, so the type only says what the name is for.
class HashedStringParameter {
public:
    enum class HashType { SHADER, ANIMATOR };

    HashedStringParameter() = default;
    HashedStringParameter(std::string_view name, HashType hashType = HashType::ANIMATOR) { Set(name, hashType); }
    HashedStringParameter(const char* name) { SetString(name); }

    void Set(std::string_view name, HashType hashType) {
        SetString(name);
        SetType(hashType);
    }
    void SetString(std::string_view name) {
        parameterString = name;
        parameterHash = HashName(name);
    }
    void SetType(HashType hashType) { type = hashType; }
    void RecalculateHash() { parameterHash = HashName(parameterString); }
    // The hash is worked out as the name is set, so this is for a record whose hash was never read in.
    void RecalculateIfNeeded() {
        if (parameterHash == 0) RecalculateHash();
    }

    const std::string& ParameterString() const { return parameterString; }
    HashType Type() const { return type; }
    uint32_t ParameterHash() const { return parameterHash; }
    operator uint32_t() const { return parameterHash; }

private:
    std::string parameterString;
    HashType type = HashType::ANIMATOR;
    uint32_t parameterHash = HashName({});
};
