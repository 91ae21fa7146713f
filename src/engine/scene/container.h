// A scene's services by type. The installers bind them; components take what they need:
//
//     Ref<Inventory> inventory;
//     void Inject(const Container& container) override { container.Fill(inventory, levelService); }
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"

class GameObject;

class Container : public Object {
public:
    ~Container() override;

    // Binds something that lives elsewhere, usually a component of the scene.
    template <class T>
    void Bind(T* instance) {
        Add(typeid(T), Ref<T>(instance).Id(), const_cast<std::remove_const_t<T>*>(instance));
    }

    // Makes an Object that lives as long as the container, and binds it.
    template <class T, class... Arguments>
    T& Make(Arguments&&... arguments) {
        T* instance = new T(std::forward<Arguments>(arguments)...);
        owned.emplace_back(instance);
        Bind(instance);
        return *instance;
    }

    // Null if nothing living is bound.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Lookup(typeid(T)));
    }

    // A missing binding is an error.
    template <class T>
    T& Resolve() const {
        if (T* instance = Find<T>()) return *instance;
        ThrowUnbound(typeid(T));
    }

    template <class... Types>
    void Fill(Ref<Types>&... fields) const {
        ((fields = &Resolve<Types>()), ...);
    }

    // Objects made at run time are not injected unless this is called for them.
    void InjectInto(GameObject& root) const;

private:
    struct Binding {
        const std::type_info* type;
        ObjectId id;
        void* instance;
    };

    void Add(const std::type_info& type, ObjectId id, void* instance);
    void* Lookup(const std::type_info& type) const;
    [[noreturn]] static void ThrowUnbound(const std::type_info& type);

    std::vector<Binding> bindings;
    std::vector<std::unique_ptr<Object>> owned;
};
