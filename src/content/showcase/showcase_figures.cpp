/*
 * Creates two animated figures that share one skeleton and one mesh and differ in clothes and
 * behaviour. Both start as a root object with bones below it and a skinned mesh bound to the first
 * bone. The dancer only gets an animator, while the tumbler also gets a ragdoll and a routine that
 * passes its bones back and forth between physics and animation.
 */
#include "content/showcase/showcase_figures.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/skeleton.h"
#include "engine/particles/effects.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/skinned_renderer.h"

namespace content::showcase {

namespace {

constexpr const char* kSkeleton = "humanoid";

// The figure's bones hang below it at their rest pose, and one skinned mesh is drawn over them.
std::vector<GameObject*> AddFigure(const char* name, Vec3 position, float yaw, const Palette& clothes) {
    GameObject& figure = GameObject::Create(name);
    figure.SetLocalPosition(position);
    figure.SetLocalEuler({0, yaw, 0});
    const Skeleton& skeleton = Animations::GetSkeleton(kSkeleton);
    // The list follows the skeleton's order, with the hips first. The mesh binding, the shadow and
    // the callers' way back to the figure all depend on that.
    std::vector<GameObject*> bones = AddBones(figure, skeleton);
    GameObject& hips = *bones.front();
    figure.Add<SkinnedRenderer>(Models::Get("showcase_figure", clothes)).BindSkeleton(hips);
    // The shadow takes the first bone's height in the rest pose as its reference.
    hips.Add<BlobShadow>(0.42f).restHeight = skeleton.bones.front().position.y;
    return bones;
}

// Every bone that the skeleton gives a limb becomes a body, parents first.
Ragdoll& AddRagdoll(GameObject& figure, const std::vector<GameObject*>& bones) {
    auto& ragdoll = figure.Add<Ragdoll>();
    ragdoll.character = &figure;
    const Skeleton& skeleton = Animations::GetSkeleton(kSkeleton);
    // Bones and skeleton entries are matched by index, so both lists must keep the same order. A
    // bone without a limb gets no body.
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::optional<Skeleton::Limb>& limb = skeleton.bones[i].limb;
        if (!limb) continue;
        ragdoll.AddLimb(*bones[i], {.mass = limb->mass,
                                    .center = limb->center,
                                    .radius = limb->radius,
                                    .length = limb->length,
                                    .limits = {limb->bend, limb->sideways, limb->twist}});
    }
    return ragdoll;
}

// Knocks the figure down, lets it lie, and lets its animator stand it up again, over and over.
class Tumble : public Component {
public:
    Tumble(Ragdoll& body, Animator& moves) : ragdoll(&body), animator(&moves) {}

private:
    // Seconds on its feet and seconds on the ground; one full round takes 1.2 + 2.6 = 3.8.
    static constexpr float kStanding = 1.2f, kLying = 2.6f;

    // The handlers are added before the loop starts, so the animator already follows the ragdoll
    // at the first fall.
    void Start() override {
        ragdoll->OnKilled.Add(this, [this] { animator->TakeOver(ragdoll.Get()); });
        ragdoll->OnResurrected.Add(this, [this] { animator->GiveBack(ragdoll.Get()); });
        StartRoutine(Loop());
    }

    Routine Loop() {
        while (ragdoll) {
            co_await Seconds(kStanding);
            // The chest's place is read before the fall, so the hit appears at standing height. A
            // skeleton without that bone just gets no hit effect.
            if (GameObject* chest = animator->GetBone("Chest")) SpawnEffect("hit_crit", chest->Position());
            ragdoll->Kill();
            co_await Seconds(kLying);
            ragdoll->Resurrect();
            SpawnEffect("dust", object->Position());
        }
    }

    Ref<Ragdoll> ragdoll;
    Ref<Animator> animator;
};

}  // namespace

GameObject& AddDancer(Vec3 position, float yaw) {
    // The figure is reached as the parent of its first bone. The empty palette names no colours of
    // its own, unlike the tumbler's.
    GameObject& figure = *AddFigure("Dancer", position, yaw, {}).front()->Parent();
    figure.Add<Animator>("showcase_dancer");
    return figure;
}

GameObject& AddTumbler(Vec3 position, float yaw) {
    const std::vector<GameObject*> bones = AddFigure(
        "Tumbler", position, yaw,
        {{"shirt", "#e8433f"}, {"trousers", "#3b3f52"}, {"hair", "#23222e"}, {"belt", "#cdd8e6"}, {"skin", "#c98d62"}});
    GameObject& figure = *bones.front()->Parent();
    Ragdoll& ragdoll = AddRagdoll(figure, bones);
    // Set here, before the routine's first fall, which comes 1.2 seconds after its start.
    ragdoll.toppleVelocity = {0, 0.5f, -3.5f};
    // The animator is an argument, so it is added to the figure before the Tumble that refers to
    // it.
    figure.Add<Tumble>(ragdoll, figure.Add<Animator>("showcase_fighter"));
    return figure;
}

}  // namespace content::showcase
