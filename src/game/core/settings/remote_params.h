// Typed views of single remote values, worked out afresh on each read.
#pragma once

#include <string>
#include <vector>

template <class T>
class RemoteParam {
public:
    RemoteParam(std::string remoteKey, T fallback) : key(std::move(remoteKey)), defaultValue(std::move(fallback)) {}
    virtual ~RemoteParam() = default;

    // The default if the key is absent, empty or can't be parsed.
    virtual T Value() const = 0;

    std::string key;
    T defaultValue;
};

// From the analytics service, where every value is a text. A bool is an integer above 0; the items
// of an array have commas between them.
template <class T>
class GaRemoteParam : public RemoteParam<T> {
public:
    using RemoteParam<T>::RemoteParam;
    T Value() const override;
};

using GaIntRemoteParam = GaRemoteParam<int>;
using GaBoolRemoteParam = GaRemoteParam<bool>;
using GaFloatRemoteParam = GaRemoteParam<float>;
using GaStringRemoteParam = GaRemoteParam<std::string>;
using GaIntArrayRemoteParam = GaRemoteParam<std::vector<int>>;
using GaFloatArrayRemoteParam = GaRemoteParam<std::vector<float>>;

// From the cloud configuration.
template <class T>
class CloudRemoteParam : public RemoteParam<T> {
public:
    using RemoteParam<T>::RemoteParam;
    T Value() const override;
};

using CloudBoolRemoteParam = CloudRemoteParam<bool>;
using CloudFloatRemoteParam = CloudRemoteParam<float>;
using CloudIntRemoteParam = CloudRemoteParam<int>;
using CloudStringRemoteParam = CloudRemoteParam<std::string>;
