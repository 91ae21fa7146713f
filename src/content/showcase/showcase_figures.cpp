#include "content/showcase/showcase_figures.h"

#include <array>
#include <cmath>

#include "engine/base/log.h"
#include "engine/particles/effects.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/component.h"

namespace content::showcase {

namespace {

// The bones of the showcase figure, parents first, where they stand in its rest pose (metres, about its feet).
struct BonePlace {
    const char* name;
    const char* parent;
    Vec3 position;
};

constexpr std::array kBones{
    BonePlace{"Hips", nullptr, {0, 0.64f, 0}},
    BonePlace{"Chest", "Hips", {0, 0.78f, 0}},
    BonePlace{"Head", "Chest", {0, 1.2f, 0}},
    BonePlace{"UpperArmL", "Chest", {0.27f, 1.1f, 0}},
    BonePlace{"ForearmL", "UpperArmL", {0.3f, 0.84f, 0}},
    BonePlace{"UpperArmR", "Chest", {-0.27f, 1.1f, 0}},
    BonePlace{"ForearmR", "UpperArmR", {-0.3f, 0.84f, 0}},
    BonePlace{"ThighL", "Hips", {0.1f, 0.58f, 0}},
    BonePlace{"ShinL", "ThighL", {0.1f, 0.31f, 0}},
    BonePlace{"ThighR", "Hips", {-0.1f, 0.58f, 0}},
    BonePlace{"ShinR", "ThighR", {-0.1f, 0.31f, 0}},
};

Vec3 RestPosition(std::string_view bone) {
    for (const BonePlace& place : kBones)
        if (bone == place.name) return place.position;
    return Vec3(0);
}

struct Skeleton {
    std::array<GameObject*, kBones.size()> bones{};

    GameObject& operator[](std::string_view name) const {
        for (size_t i = 0; i < kBones.size(); ++i)
            if (name == kBones[i].name) return *bones[i];
        throw std::out_of_range(fmt::format("the showcase figure has no bone \"{}\"", name));
    }
};

Skeleton AddSkeleton(GameObject& figure) {
    Skeleton skeleton;
    for (size_t i = 0; i < kBones.size(); ++i) {
        const BonePlace& place = kBones[i];
        GameObject& parent = place.parent ? skeleton[place.parent] : figure;
        const Vec3 parentPosition = place.parent ? RestPosition(place.parent) : Vec3(0);
        skeleton.bones[i] = &parent.AddChild(place.name, place.position - parentPosition);
    }
    return skeleton;
}

GameObject& AddFigure(const char* name, Vec3 position, float yaw, const Palette& clothes) {
    GameObject& figure = GameObject::Create(name);
    figure.SetLocalPosition(position);
    figure.SetLocalEuler({0, yaw, 0});
    const Skeleton skeleton = AddSkeleton(figure);
    figure.Add<SkinnedRenderer>(Models::Get("showcase_figure", clothes)).BindSkeleton(skeleton["Hips"]);
    auto& shadow = skeleton["Hips"].Add<BlobShadow>(0.42f);
    shadow.restHeight = kBones[0].position.y;
    return figure;
}

// Every bone's turn as a sum of slow waves, so that the figure is never still: it breathes, sways, nods and waves.
class Dance : public Component {
public:
    explicit Dance(const Skeleton& figure) : skeleton(figure) {}

private:
    void Update() override {
        const auto t = static_cast<float>(Time::Now());
        const float breath = std::sin(t * 2.2f);
        const float wave = std::sin(t * 7.0f);
        Turn("Hips", {0, 6 * std::sin(t * 1.1f), 0}, {0, 0.012f * breath, 0});
        Turn("Chest", {3 + 2 * breath, 0, 3 * std::sin(t * 1.1f)});
        Turn("Head", {-4 + 5 * std::sin(t * 1.7f), 12 * std::sin(t * 0.9f), 4 * std::sin(t * 2.3f)});
        Turn("UpperArmR", {-12, 0, -125 + 6 * wave});
        Turn("ForearmR", {0, 0, -35 + 30 * wave});
        Turn("UpperArmL", {6 * breath, 0, 8 + 3 * breath});
        Turn("ForearmL", {-12, 0, 0});
        Turn("ThighL", {2 * breath, 0, 2});
        Turn("ThighR", {-2 * breath, 0, -2});
    }

    void Turn(std::string_view bone, Vec3 degrees, Vec3 offset = Vec3(0)) {
        GameObject& carrier = skeleton[bone];
        carrier.SetLocalEuler(degrees);
        if (offset != Vec3(0)) carrier.SetLocalPosition(RestPosition(bone) + offset);
    }

    Skeleton skeleton;
};

// Knocks the figure down, lets it lie, and stands it up again, over and over.
class Tumble : public Component {
public:
    Tumble(const Skeleton& figure, Ragdoll& body) : skeleton(figure), ragdoll(&body) {
        for (size_t i = 0; i < kBones.size(); ++i)
            rest[i] = {figure.bones[i]->LocalPosition(), figure.bones[i]->LocalRotation()};
    }

private:
    static constexpr float kStanding = 1.2f, kLying = 2.6f;

    void Start() override { StartRoutine(Loop()); }

    Routine Loop() {
        while (ragdoll) {
            StandUp();
            co_await Seconds(kStanding);
            SpawnEffect("hit_crit", skeleton["Chest"].Position() + Vec3(0, 0.2f, 0));
            ragdoll->Kill();
            co_await Seconds(kLying);
        }
    }

    void StandUp() {
        ragdoll->Resurrect();
        for (size_t i = 0; i < kBones.size(); ++i) skeleton.bones[i]->SetLocalPose(rest[i].first, rest[i].second);
        SpawnEffect("dust", object->Position());
    }

    Skeleton skeleton;
    Ref<Ragdoll> ragdoll;
    std::array<std::pair<Vec3, Quat>, kBones.size()> rest{};
};

void AddLimbs(Ragdoll& ragdoll, const Skeleton& skeleton) {
    struct LimbShape {
        const char* bone;
        Ragdoll::Limb limb;
    };
    const JointLimits stiff{{-30, 30}, 20, 15}, knee{{-110, 0}, 5, 5}, elbow{{0, 120}, 10, 20};
    const std::array limbs{
        LimbShape{"Hips", {3, {0, 0, 0}, 0.17f, 0.34f}},
        LimbShape{"Chest", {3, {0, 0.2f, 0}, 0.21f, 0.44f, stiff}},
        LimbShape{"Head", {1.5f, {0, 0.22f, 0}, 0.2f, 0.4f, stiff}},
        LimbShape{"UpperArmL", {0.8f, {0, -0.14f, 0}, 0.08f, 0.34f}},
        LimbShape{"ForearmL", {0.8f, {0, -0.22f, 0}, 0.08f, 0.4f, elbow}},
        LimbShape{"UpperArmR", {0.8f, {0, -0.14f, 0}, 0.08f, 0.34f}},
        LimbShape{"ForearmR", {0.8f, {0, -0.22f, 0}, 0.08f, 0.4f, elbow}},
        LimbShape{"ThighL", {1.5f, {0, -0.14f, 0}, 0.09f, 0.36f}},
        LimbShape{"ShinL", {1.2f, {0, -0.14f, 0}, 0.09f, 0.36f, knee}},
        LimbShape{"ThighR", {1.5f, {0, -0.14f, 0}, 0.09f, 0.36f}},
        LimbShape{"ShinR", {1.2f, {0, -0.14f, 0}, 0.09f, 0.36f, knee}},
    };
    for (const LimbShape& shape : limbs) ragdoll.AddLimb(skeleton[shape.bone], shape.limb);
}

Skeleton SkeletonOf(GameObject& figure) {
    Skeleton skeleton;
    for (size_t i = 0; i < kBones.size(); ++i) skeleton.bones[i] = figure.FindChild(kBones[i].name);
    return skeleton;
}

}  // namespace

GameObject& AddDancer(Vec3 position, float yaw) {
    GameObject& figure = AddFigure("Dancer", position, yaw, {});
    figure.Add<Dance>(SkeletonOf(figure));
    return figure;
}

GameObject& AddTumbler(Vec3 position, float yaw) {
    GameObject& figure = AddFigure(
        "Tumbler", position, yaw,
        {{"shirt", "#e8433f"}, {"trousers", "#3b3f52"}, {"hair", "#23222e"}, {"belt", "#cdd8e6"}, {"skin", "#c98d62"}});
    const Skeleton skeleton = SkeletonOf(figure);
    auto& ragdoll = figure.Add<Ragdoll>();
    ragdoll.character = &figure;
    ragdoll.toppleVelocity = {0, 0.5f, -3.5f};
    AddLimbs(ragdoll, skeleton);
    figure.Add<Tumble>(skeleton, ragdoll);
    return figure;
}

}  // namespace content::showcase
