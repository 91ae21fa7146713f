// A node of the scene: a name, a pose relative to its parent, children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/object.h"

class Component;

// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) { return 1u << layer; }

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPose, LocalPose };

// The scene owns every object; Destroy is the only way to end one.
class GameObject final : public Object {
public:
    // A new active object, on its parent's layer or at the top of the current scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& AddChild(std::string childName, Vec3 atLocalPosition = Vec3(0));
    ~GameObject() override;

    std::string name;
    int layer = 0;

    void SetLayerRecursively(int newLayer);

    // Activation wakes and enables everything below, parents first, before it returns.
    void SetActive(bool isActive);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // Hierarchy. Copy Children() before a loop that reparents or destroys at once.
    GameObject* Parent() const { return parent; }
    const std::vector<GameObject*>& Children() const { return children; }
    void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    // An index out of range means last.
    void SetSiblingIndex(int index);
    // True for the ancestor itself too.
    bool IsInside(const GameObject* ancestor) const;
    // The first object of that name below this one, depth first, active or not.
    GameObject* FindChild(std::string_view childName) const;
    // Moves whenever a child is added, removed, reordered, activated or deactivated.
    uint32_t ChildrenVersion() const { return childrenVersion; }

    // Pose in the parent's space.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    // Pose in the world.
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;  // exact unless a parent is both turned and unevenly scaled
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void LookAt(Vec3 worldPoint) { SetRotation(LookRotation(worldPoint - Position())); }

    const Mat4& WorldMatrix() const {
        if (poseStale) RefreshPose();
        return worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // On an active object the component wakes before Add returns, so give it what it needs through
    // its constructor, or build the object from a Template.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        Adopt(component);
        return *component;
    }

    const std::vector<Component*>& Components() const { return components; }

    // The first component that is a T, which may be an interface; null if there is none.
    template <class T>
    T* Get() const {
        for (Component* component : components)
            if (T* found = Cast<T>(component)) return found;
        return nullptr;
    }
    // Like Get, but a missing component is an error.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissingComponent(typeid(T));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (Component* component : components)
            if (T* found = Cast<T>(component)) all.push_back(found);
        return all;
    }
    // This object first, then depth first. ActiveOnly passes over children that are switched off.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        for (Component* component : ComponentsInChildren(search))
            if (T* found = Cast<T>(component)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInChildren(search))
            if (T* found = Cast<T>(component)) all.push_back(found);
        return all;
    }
    // This object first, then upwards.
    template <class T>
    T* GetInParents() const {
        for (const GameObject* node = this; node; node = node->parent)
            if (T* found = node->Get<T>()) return found;
        return nullptr;
    }
    std::vector<Component*> ComponentsInChildren(Search search) const;

private:
    friend class SceneRunner;
    friend class ObjectTemplate;

    GameObject() = default;

    template <class T, class From>
    static T* Cast(From* component) {
        return dynamic_cast<T*>(component);
    }
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    void Adopt(Component* component);
    void Link(GameObject* newParent);
    void Unlink();
    void SetHeld(bool isHeld);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void Collect(Search search, std::vector<Component*>& found) const;
    void MarkPoseStale();
    void RefreshPose() const;

    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<Component*> components;
    uint32_t childrenVersion = 0;

    bool active = true;
    bool activeInHierarchy = false;
    bool held = false;  // asleep while a template or a scene is being built
    bool ending = false;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable bool poseStale = true;
};

// Ends the object and its children at the end of the frame in which the delay (game time) runs out.
// Until then it works as before. Null, or asking twice, is harmless.
void Destroy(GameObject* object, float delay = 0);
// Refs to it are empty when this returns; its memory lasts to the frame's end.
void DestroyImmediately(GameObject* object);
