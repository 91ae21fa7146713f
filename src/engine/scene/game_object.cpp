/*
 * Keeps a tree of objects whose activity and world pose are derived from their parents. Create,
 * SetParent, SetActive and SetHeld go through RefreshActivity, which settles the flags from the
 * top down and then calls the components. Pose setters write local values and mark the subtree
 * stale; the next reader of a world matrix or rotation rebuilds it through the ancestors. Objects
 * without a parent are listed in the SceneRunner, so code that touches siblings picks between that
 * list and the parent's children.
 */
#include "engine/scene/game_object.h"

#include "engine/base/format.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_runner.h"

namespace {

// A scale of zero cannot be undone; leaving the value alone keeps everything finite.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(scale[axis]) > 1e-12f) value[axis] /= scale[axis];
    return value;
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto* object = new GameObject;
    object->name = std::move(name);
    if (parent) object->layer = parent->layer;
    object->Link(parent);
    // Comes after Link because the flag depends on the parent. A top object made while a scene is
    // building stays inactive here.
    object->RefreshActivity();
    ++SceneRunner::Get().objectCount;
    return *object;
}

GameObject& GameObject::AddChild(std::string childName, Vec3 atLocalPosition) {
    GameObject& child = Create(std::move(childName), this);
    // Needs no MarkPoseStale: a new object starts out stale, and nothing has read its pose yet.
    child.localPosition = atLocalPosition;
    return child;
}

GameObject::~GameObject() {
    // Each is taken off its list first, so that a destructor finds only living neighbours.
    while (!children.empty()) {
        const std::unique_ptr<GameObject> child(children.back());
        children.pop_back();
    }
    while (!components.empty()) {
        const std::unique_ptr<Component> component(components.back());
        components.pop_back();
    }
}

void GameObject::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (GameObject* child : children) child->SetLayerRecursively(newLayer);
}

void GameObject::SetActive(bool isActive) {
    if (active == isActive) return;
    active = isActive;
    if (parent) ++parent->childrenVersion;
    RefreshActivity();
}

void GameObject::SetHeld(bool isHeld) {
    held = isHeld;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // All the flags first, so that every hook sees the whole tree in its new state.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // One component's hook may destroy another, whose Ref is then empty and is skipped.
    for (const Ref<Component>& component : affected)
        if (component) component->SyncLifeCycle();
}

void GameObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool isActive = active && !held && (parent ? parent->activeInHierarchy : !SceneRunner::Get().building);
    // An unchanged flag means that nothing below changes either, so the walk stops. Switching on a
    // parent leaves a switched-off child at false, and its whole subtree stays out of the list.
    if (isActive == activeInHierarchy) return;
    activeInHierarchy = isActive;
    affected.insert(affected.end(), components.begin(), components.end());
    for (GameObject* child : children) child->SpreadActivity(affected);
}

void GameObject::Link(GameObject* newParent) {
    parent = newParent;
    (parent ? parent->children : SceneRunner::Get().roots).push_back(this);
    if (parent) ++parent->childrenVersion;
}

void GameObject::Unlink() {
    // The old parent decides which list to search, so it is cleared only after the erase.
    std::erase(parent ? parent->children : SceneRunner::Get().roots, this);
    if (parent) ++parent->childrenVersion;
    parent = nullptr;
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
    if (newParent == parent || ending) return;
    if (newParent && newParent->IsInside(this)) throw std::logic_error(name + " cannot become its own descendant");
    // Read before Unlink, since these values go through the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Unlink();
    Link(newParent);
    MarkPoseStale();
    // With unturned, unscaled parents, an object at world x 12 under a parent at 10 has local x 2.
    // Moved under a parent at 5, it gets local 7 and stays at 12; with LocalPose it keeps 2 and
    // lands at 7.
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    for (Component* component : components) component->OnReparented(keep);
    RefreshActivity();
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : SceneRunner::Get().roots;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent ? parent->children : SceneRunner::Get().roots;
    if (std::erase(siblings, this) == 0) return;
    // The index is measured against the list without this object. In A, B, C, moving A to 1 gives
    // B, A, C; moving it to 2 finds only two left and appends, giving B, C, A.
    siblings.insert(index >= 0 && index < std::ssize(siblings) ? siblings.begin() + index : siblings.end(), this);
    if (parent) ++parent->childrenVersion;
}

bool GameObject::IsInside(const GameObject* ancestor) const {
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (GameObject* child : children) {
        if (child->name == childName) return child;
        if (GameObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void GameObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkPoseStale();
}

void GameObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkPoseStale();
}

void GameObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkPoseStale();
}

void GameObject::SetLocalPose(Vec3 position, Quat rotation) {
    localPosition = position;
    SetLocalRotation(rotation);
}

Quat GameObject::Rotation() const {
    if (poseStale) RefreshPose();
    return worldRotation;
}

Vec3 GameObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void GameObject::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void GameObject::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only at unit length; normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

Vec3 GameObject::ToLocal(Vec3 worldPoint) const {
    // Works from the root down, undoing translation, then rotation, then scale at each level. With
    // position 10 and scale 2, the point 14 becomes (14 - 10) / 2 = 2.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

// The early return relies on a fresh node never sitting below a stale one: RefreshPose freshens
// the ancestors first, and SetParent marks what it moves.
void GameObject::MarkPoseStale() {
    if (poseStale) return;  // then so is everything below
    poseStale = true;
    for (GameObject* child : children) child->MarkPoseStale();
}

void GameObject::RefreshPose() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    // The parent's worldRotation can be read directly only because WorldMatrix has just refreshed
    // it.
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    poseStale = false;
}

void GameObject::Adopt(Component* component) {
    component->object = this;
    components.push_back(component);
    if (activeInHierarchy && !ending) component->SyncLifeCycle();
}

std::vector<Component*> GameObject::ComponentsInChildren(Search search) const {
    std::vector<Component*> found;
    Collect(search, found);
    return found;
}

void GameObject::Collect(Search search, std::vector<Component*>& found) const {
    found.insert(found.end(), components.begin(), components.end());
    // Tests the child's own switch, not its activity in the hierarchy, so a search that begins at
    // an inactive object still returns its components.
    for (const GameObject* child : children)
        if (child->active || search == Search::IncludeInactive) child->Collect(search, found);
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const {
    throw MissingObjectError(fmt::format("{} has no {}", name, TypeName(type)));
}

void Destroy(GameObject* object, float delay) {
    if (object) SceneRunner::Get().DestroyLater(object, nullptr, delay);
}

void DestroyImmediately(GameObject* object) {
    if (object) SceneRunner::Get().DestroyNow({object});
}
