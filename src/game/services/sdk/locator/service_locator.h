// The SDK's own service locator: one binding for each contract type, made by installers that run in
// order of priority. The game's injection container knows nothing of it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/object.h"

namespace QuorvaleSDK {

class ServiceLocator;

enum class InstallerPriority {
    Instant,
    ModulesInitializer,
    Module,
    Service,
    AnalyticsService,
    AdvertisingService,
    Default
};

// An object that the locator creates is asked this once, before anyone gets it.
class IResolvable {
public:
    virtual ~IResolvable() = default;
    virtual void ResolveDependencies(ServiceLocator& locator) = 0;
};

// The bindings of one area.
class AbstractServiceInstaller : public Object {
public:
    virtual InstallerPriority Priority() const = 0;
    virtual void Install(ServiceLocator& locator) = 0;
};

template <class Contract>
class BindInfo;

// Owns whatever it creates, for the rest of the run.
class ServiceLocator {
public:
    // The first binding of a contract wins: a second gets a warning, and a handle that does nothing.
    template <class Contract>
    BindInfo<Contract> Bind() {
        return BindInfo<Contract>(*this, AddBinding(typeid(Contract)));
    }

    // Null if nothing is bound.
    template <class Contract>
    Contract* Resolve() {
        return static_cast<Contract*>(Resolve(typeid(Contract)));
    }
    // For what is bound whenever the caller exists; throws otherwise.
    template <class Contract>
    Contract& Require() {
        Contract* resolved = Resolve<Contract>();
        if (!resolved) ThrowMissingObject(typeid(Contract*));
        return *resolved;
    }
    // Every binding of this contract or listed as it, in binding order.
    template <class Contract>
    std::vector<Contract*> ResolveMany() {
        std::vector<Contract*> all;
        for (void* each : ResolveMany(typeid(Contract))) all.push_back(static_cast<Contract*>(each));
        return all;
    }

    // One of each type. An instant installer is installed at once.
    void AddInstaller(std::unique_ptr<AbstractServiceInstaller> installer);
    // Installs those that have not been, lowest priority first.
    void ProcessInstallers();
    // Forgets every binding.
    void Dispose();

private:
    template <class Contract>
    friend class BindInfo;

    struct Binding {
        std::type_index contract;
        std::function<void*()> resolve;
        // The base contracts that ResolveMany finds it under, each with the pointer's conversion.
        std::vector<std::pair<std::type_index, void* (*)(void*)>> bases;
    };
    struct InstallerInfo {
        std::unique_ptr<AbstractServiceInstaller> installer;
        bool isInstalled = false;
    };

    template <class Implementation>
    Implementation* Create() {
        auto created = std::make_shared<Implementation>();
        owned.push_back(created);
        return created.get();
    }

    Binding* AddBinding(const std::type_info& contract);
    void* Resolve(const std::type_info& contract);
    std::vector<void*> ResolveMany(const std::type_info& contract);
    void Install(size_t index);

    std::vector<std::unique_ptr<Binding>> dependencies;
    std::vector<InstallerInfo> serviceInstallers;
    std::vector<std::shared_ptr<void>> owned;
};

enum class Creation { Lazy, AtOnce };

// Chooses how a binding is resolved. Without a choice it resolves to nothing.
template <class Contract>
class BindInfo {
public:
    explicit operator bool() const { return binding != nullptr; }

    template <class Implementation = Contract>
    BindInfo AsSingleton(Creation creation = Creation::Lazy) {
        FromMethod([owner = locator, single = static_cast<Implementation*>(nullptr)]() mutable {
            // Stored before it resolves its own dependencies, so that two services may need each other.
            if (!single) Prepare(*owner, *(single = owner->template Create<Implementation>()));
            return single;
        });
        if (binding && creation == Creation::AtOnce) binding->resolve();
        return *this;
    }

    template <class Implementation = Contract>
    BindInfo AsTransient() {
        return FromMethod([owner = locator] { return &Prepare(*owner, *owner->template Create<Implementation>()); });
    }

    // Not owned. An Object resolves to nothing once it is destroyed; anything else must last the run.
    template <class Implementation>
    BindInfo FromInstance(Implementation* instance) {
        if constexpr (std::is_base_of_v<Object, Implementation>)
            return FromMethod([held = Ref<Implementation>(instance)] { return held.Get(); });
        else return FromMethod([instance] { return instance; });
    }
    template <class Implementation>
    BindInfo FromInstance(std::shared_ptr<Implementation> instance) {
        return FromMethod([instance] { return instance.get(); });
    }

    BindInfo FromMethod(std::function<Contract*()> getter) {
        if (binding && getter) binding->resolve = std::move(getter);
        return *this;
    }

    // Has ResolveMany<Base> find this binding too.
    template <class Base>
    BindInfo ListedAs() {
        const auto convert = [](void* resolved) -> void* {
            return static_cast<Base*>(static_cast<Contract*>(resolved));
        };
        if (binding) binding->bases.emplace_back(typeid(Base), convert);
        return *this;
    }

private:
    friend class ServiceLocator;
    BindInfo(ServiceLocator& owner, ServiceLocator::Binding* added) : locator(&owner), binding(added) {}

    template <class Implementation>
    static Implementation& Prepare(ServiceLocator& owner, Implementation& created) {
        if constexpr (std::is_base_of_v<IResolvable, Implementation>)
            static_cast<IResolvable&>(created).ResolveDependencies(owner);
        return created;
    }

    ServiceLocator* locator;
    ServiceLocator::Binding* binding;
};

// A type's name without its namespace, for log lines.
std::string ShortTypeName(const std::type_info& type);

}  // namespace QuorvaleSDK
