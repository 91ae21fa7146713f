/*
 * Turns data/fights/effects.json into templates for status effects, projectiles, the drone and the
 * miss marker, and into particle streams attached to a muzzle. The first call to Data opens the
 * file and stores a template or a node under each name; most members are read later, when an
 * object is built. Faults would therefore surface only in play, so ValidateFightTemplates builds
 * one of everything up front and then rejects members that nothing has read. A projectile or
 * stream finds its status effect by name, through Data, while it is being built.
 */
#include "content/fights/fight_templates.h"

#include <map>

#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "engine/particles/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/world_graphics.h"
#include "game/core/sound/sounds.h"
#include "game/fights/effects/elemental_effects.h"
#include "game/fights/effects/magic_effects.h"
#include "game/fights/ranged/defend_drone.h"
#include "game/fights/ranged/particle_damage.h"
#include "game/fights/ranged/raycast_projectile.h"

// One hit in the damages of a universal effect. The amount must be given; the other two keep their
// defaults when left out. It stands outside namespace content because EffectDamage belongs to a
// global type, and argument-dependent lookup finds it here.
void ReadValue(const DataNode& node, UniversalDamageEffect::EffectDamage& hit) {
    node.Require("amount", hit.amount);
    node.Read("isCritical", hit.isCritical);
    node.Read("delay", hit.delay);
}

namespace content {
namespace {

// The file stays open for the run: templates read their members from it each time they build.
struct FightData {
    // Declared first and so destroyed last: the nodes below, and those held by the templates, read
    // from it.
    DataFile file{"data/fights/effects.json"};
    std::map<std::string, Template<DamageEffect>, std::less<>> effects;
    std::map<std::string, Template<RaycastProjectile>, std::less<>> projectiles;
    // Streams stay plain nodes because they are attached to a muzzle that already exists, not
    // instantiated from a template.
    std::map<std::string, DataNode, std::less<>> streams;
    Template<DefendDrone> drone;
};

FightData& Data();

// Serves the maps of templates and the map of nodes alike. Their std::less<> lets find take the
// string_view without making a std::string. The result refers into the map, so it is good only as
// long as the map is.
template <class Map>
const auto& Lookup(const Map& map, std::string_view name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::out_of_range(fmt::format("There is no {} \"{}\"", kind, name));
    return found->second;
}

// Unlike in Lookup, an unknown name fails a check on the node that holds it, not as a plain
// out_of_range. It runs while a projectile or stream is built, when Data already has its full
// table of effects.
Template<DamageEffect> NamedEffect(const DataNode& node) {
    const auto name = node.As<std::string>();
    const auto& effects = Data().effects;
    const auto found = effects.find(name);
    node.Check(found != effects.end(), "names no status effect");
    return found->second;
}

// The members that the kinds share. BuildEffect calls this after the kind's own adder, so the file
// has the last word over a value that an adder sets.
void ReadCommon(const DataNode& node, DamageEffect& effect) {
    node.Read("duration", effect.duration);
    node.Read("blendType", effect.blendType);
    node.Read("applyOnBlend", effect.applyOnBlend);
    node.Read("parentToChest", effect.parentToChest);
    node.Read("chance", effect.chance);
    node.Read("destroyDelay", effect.destroyDelay);
    node.Read("destroyIfTargetBlock", effect.destroyIfTargetBlock);
    node.Check(effect.duration > 0, "duration must be above 0");
}

// A child with the look of an effect that has taken hold; the effect hides it until then.
GameObject* AddActiveLook(GameObject& root, const DataNode& node) {
    // activeLook is optional, and without it the result is null. The height moves the child along
    // y from the effect's root.
    const auto look = node.Get<std::string>("activeLook", "");
    if (look.empty()) return nullptr;
    GameObject& vfx = root.AddChild("Vfx", {0, node.Get("activeLookHeight", 0.0f), 0});
    AttachEffect(look, &vfx);
    return &vfx;
}

const MultiAudioClip* SoundOf(const DataNode& node) {
    const MultiAudioClip* sound = nullptr;
    node.Read("sound", sound);
    return sound;
}

DamageEffect& AddFire(GameObject& root, const DataNode& node) {
    auto& fire = root.Add<FireDamageEffect>();
    node.Read("startDamage", fire.startDamage);
    node.Read("damagePerSecond", fire.damagePerSecond);
    node.Read("damageType", fire.damageType);
    // Zero passes for both numbers, so a fire may do all its damage at the start or all of it over
    // time.
    node.Check(fire.damagePerSecond >= 0 && fire.startDamage >= 0, "fire's damage must not be below 0");
    return fire;
}

DamageEffect& AddFrost(GameObject& root, const DataNode& node) {
    auto& frost = root.Add<FrostDamageEffect>();
    node.Read("timeMultiplier", frost.timeMultiplier);
    // A value of 0.4 or 1 passes; 0 and 1.2 fail.
    node.Check(frost.timeMultiplier > 0 && frost.timeMultiplier <= 1, "timeMultiplier must lie above 0, up to 1");
    frost.frostEffectSFX = SoundOf(node);
    return frost;
}

DamageEffect& AddEarth(GameObject& root, const DataNode& node) {
    auto& earth = root.Add<EarthDamageEffect>();
    node.Read("damage", earth.damage);
    node.Read("damageDelay", earth.damageDelay);
    AddActiveLook(root, node);
    return earth;
}

DamageEffect& AddNature(GameObject& root, const DataNode& node) {
    auto& nature = root.Add<NatureDamageEffect>();
    node.Read("damagePerSecond", nature.damagePerSecond);
    node.Read("targetSlowdown", nature.targetSlowdown);
    node.Read("castID", nature.castID);
    node.Read("castDelay", nature.castDelay);
    node.Read("vfxDelay", nature.vfxDelay);
    // The bounds mirror those of frost's timeMultiplier: here 0 passes and 1 fails.
    node.Check(nature.targetSlowdown >= 0 && nature.targetSlowdown < 1, "targetSlowdown must lie from 0 to below 1");
    nature.vfx = AddActiveLook(root, node);
    return nature;
}

DamageEffect& AddThunder(GameObject& root, const DataNode& node) {
    auto& thunder = root.Add<ThunderDamageEffect>();
    node.Read("damage", thunder.damage);
    node.Read("invervalMin", thunder.invervalMin);
    node.Read("invervalMax", thunder.invervalMax);
    node.Read("firstDamageDelay", thunder.firstDamageDelay);
    node.Read("castID", thunder.castID);
    // Equal bounds pass: 0.5 and 0.5 are accepted, 0.5 and 0.4 are not.
    node.Check(thunder.invervalMin > 0 && thunder.invervalMax >= thunder.invervalMin,
               "invervalMin must be above 0 and invervalMax not below it");
    // The cloud hangs over the head and the bolt comes down from it to the feet; both heights are from the
    // chest, where the effect sits.
    const float strikeHeight = node.Get("strikeHeight", 0.0f);
    thunder.lightningStrike = AttachEffect(node["strike"].As<std::string>(), &root, {0, strikeHeight, 0}, false);
    thunder.strikeSFX = SoundOf(node);
    return thunder;
}

DamageEffect& AddLevitation(GameObject& root, const DataNode& node) {
    auto& levitation = root.Add<MagicFlyingDamageEffect>();
    // The curve must be given, while the numbers below may keep the component's defaults.
    node.Require("heightCurve", levitation.heightCurve);
    node.Read("heightLoop", levitation.heightLoop);
    node.Read("castID", levitation.castID);
    node.Read("castDelay", levitation.castDelay);
    node.Read("vfxDelay", levitation.vfxDelay);
    node.Check(levitation.heightLoop > 0, "heightLoop must be above 0");
    levitation.vfx = AddActiveLook(root, node);
    return levitation;
}

DamageEffect& AddUniversal(GameObject& root, const DataNode& node) {
    auto& spell = root.Add<UniversalDamageEffect>();
    node.Read("totalDelay", spell.totalDelay);
    node.Read("vfxDelay", spell.vfxDelay);
    node.Read("damages", spell.damages);
    node.Read("clearParent", spell.clearParent);
    node.Read("spawnFromOwner", spell.spawnFromOwner);
    node.Read("targetStun", spell.targetStun);
    node.Read("stunDelay", spell.stunDelay);
    node.Read("stunDuration", spell.stunDuration);
    node.Read("castID", spell.castID);
    spell.vfx = AddActiveLook(root, node);
    return spell;
}

// OneOf gives the position of the kind's name, and the same position in adders gives its function:
// "earth" is 2 and calls AddEarth. Both lists must keep one order, and the kind numbers tested
// below must follow it too. A name added without its adder still compiles and leaves a null
// pointer at the end of adders.
void BuildEffect(GameObject& root, const DataNode& node) {
    using Adder = DamageEffect& (*)(GameObject&, const DataNode&);
    static constexpr std::array kinds{"fire", "frost", "earth", "nature", "thunder", "levitation", "universal"};
    static constexpr std::array<Adder, kinds.size()> adders{AddFire,    AddFrost,      AddEarth,    AddNature,
                                                            AddThunder, AddLevitation, AddUniversal};
    const size_t kind = node["kind"].OneOf(kinds);
    DamageEffect& effect = adders[kind](root, node);
    ReadCommon(node, effect);
    if (const auto look = node.Get<std::string>("look", ""); !look.empty())
        AttachEffect(look, &root, {0, node.Get("lookHeight", 0.0f), 0});
    // Kind 0 is fire, which makes the cast valid. No reader here sets damageFlag from the file, so
    // this guards the component's own default.
    if (kind == 0) {
        node.Check(static_cast<FireDamageEffect&>(effect).damageFlag == DamageFlags::Background,
                   "burning must stay a background hit");
    }
    // Kind 5 is levitation. This has to come after ReadCommon, which reads blendType.
    if (kind == 5) node.Check(effect.blendType == DamageEffect::BlendType::Off, "levitation must not blend");
    // Frost and thunder play theirs at their own moments.
    if (kind != 1 && kind != 4) effect.applySFX = SoundOf(node);
}

// The model and the explosion are looked up directly, while the trail and the status effect may be
// left out. A status effect that is named must exist.
void BuildProjectile(GameObject& root, const DataNode& node) {
    auto& projectile = root.Add<RaycastProjectile>();
    node.Read("speed", projectile.speed);
    node.Check(projectile.speed > 0, "speed must be above 0");
    AddModel(root, node["model"].As<std::string>());
    if (const auto trail = node.Get<std::string>("trail", ""); !trail.empty()) AttachEffect(trail, &root);
    projectile.explosionVFX = EffectTemplate(node["explosion"].As<std::string>());
    if (const auto effect = node.Find("damageEffect")) projectile.damageEffect = NamedEffect(*effect);
}

void BuildDrone(GameObject& root, const DataNode& node) {
    auto& drone = root.Add<DefendDrone>();
    node.Read("moveTime", drone.moveTime);
    node.Read("offsetOnOwner", drone.offsetOnOwner);
    node.Read("gunFireInterval", drone.gunFireInterval);
    node.Read("bullets", drone.bullets);
    node.Read("attackInterval", drone.attackInterval);
    node.Read("startAttackDelay", drone.startAttackDelay);
    node.Read("damage", drone.damage);
    node.Check(drone.bullets > 0 && drone.attackInterval > 0, "bullets and attackInterval must be above 0");
    drone.fireSFX = SoundOf(node);
    // The model sits on a child so that the endless bobbing leaves the root's own position alone.
    // The muzzle hangs below the body and bobs with it.
    GameObject& body = root.AddChild("Body");
    AddModel(body, node["model"].As<std::string>());
    // The rotors keep it bobbing while it hovers.
    Tweens::LocalMoveAxis(&body, 1, 0.06f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, TweenLoop::Yoyo);
    GameObject& muzzle = body.AddChild("Muzzle", {0, -0.05f, 0.22f});
    drone.fireOrigin = &muzzle;
    drone.fireParticles.push_back(AttachEffect(node["muzzleFlash"].As<std::string>(), &muzzle, Vec3(0), false));
    drone.impactEffectPrefab = EffectTemplate(node["impact"].As<std::string>());
}

// Builds one of each, asleep, so that every member is read and checked before play.
template <class T>
void Check(const Template<T>& sample) {
    GameObject& built = sample.Build(nullptr, [](GameObject& root) { root.SetActive(false); });
    // Destroyed at once, so the scene keeps none of the samples.
    DestroyImmediately(&built);
}

// Fills the tables on the first call in a run; later calls return at the first test. Loaded is
// only an empty shell for PerRun to create, and the file is opened when make_unique constructs
// FightData.
FightData& Data() {
    struct Loaded {
        std::unique_ptr<FightData> data;
    };
    auto& loaded = PerRun<Loaded>();
    if (loaded.data) return *loaded.data;
    loaded.data = std::make_unique<FightData>();
    FightData& data = *loaded.data;
    const DataNode root = data.file.Root();
    // The lambda keeps its own copy of the node, since the loop's variables end with each pass.
    // Nothing is built here, so the order of the sections does not matter to a projectile that
    // names an effect.
    for (const auto& [name, node] : root["statusEffects"].Members())
        data.effects[name] =
            Template<DamageEffect>(name, [settings = node](GameObject& effect) { BuildEffect(effect, settings); });
    for (const auto& [name, node] : root["projectiles"].Members())
        data.projectiles[name] =
            Template<RaycastProjectile>(name, [settings = node](GameObject& shot) { BuildProjectile(shot, settings); });
    for (const auto& [name, node] : root["streams"].Members()) data.streams.emplace(name, node);
    const DataNode drone = root["drone"];
    data.drone = Template<DefendDrone>("DefendDrone", [drone](GameObject& built) { BuildDrone(built, drone); });
    return data;
}

}  // namespace

Template<DamageEffect> DamageEffectTemplate(std::string_view name) {
    return Lookup(Data().effects, name, "status effect");
}

Template<RaycastProjectile> ProjectileTemplate(std::string_view name) {
    return Lookup(Data().projectiles, name, "projectile");
}

// Looks up the stream and its effect without attaching anything, so it needs no muzzle.
void CheckParticleStream(std::string_view name) {
    Effect::Get(Lookup(Data().streams, name, "particle stream")["effect"].As<std::string>());
}

// Hangs the jet on the muzzle and puts the damage component on the jet's own object, beside the
// particle system it refers to. The damage must be given; its type and a status effect are
// optional.
ParticleDamage& AddParticleStream(GameObject& muzzle, std::string_view name) {
    const DataNode node = Lookup(Data().streams, name, "particle stream");
    ParticleSystem* jet = AttachEffect(node["effect"].As<std::string>(), &muzzle, Vec3(0), false);
    auto& stream = jet->object->Add<ParticleDamage>();
    stream.collisionParticles = jet;
    node.Require("damage", stream.damage);
    node.Read("damageType", stream.damageType);
    if (const auto effect = node.Find("damageEffect")) stream.damageEffect = NamedEffect(*effect);
    return stream;
}

Template<DefendDrone> DroneTemplate() { return Data().drone; }

// The order matters: building the samples is what reads their members, so RejectUnread must come
// last or it would reject members that are in use.
void ValidateFightTemplates() {
    FightData& data = Data();
    for (const auto& [name, effect] : data.effects) Check(effect);
    for (const auto& [name, projectile] : data.projectiles) Check(projectile);
    Check(data.drone);
    GameObject& muzzle = GameObject::Create("StreamCheck");
    // Switched off before a stream is attached; the streams all share this one muzzle.
    muzzle.SetActive(false);
    for (const auto& [name, node] : data.streams) AddParticleStream(muzzle, name);
    DestroyImmediately(&muzzle);
    // The templates that use these two names are not built here, so they are read by hand, which
    // also keeps the check below from counting them as unread.
    data.file.Root()["missMarker"].As<std::string>();
    data.file.Root()["criticalEffect"].As<std::string>();
    DataFile::RejectUnread(data.file.Root());
}

// The effect's name is read when the template is made, not when it builds, so the lambda carries a
// plain string and no node.
Template<> MissMarkerTemplate() {
    const auto puff = Data().file.Root()["missMarker"].As<std::string>();
    return {"MissMarker", [puff](GameObject& root) {
                AttachEffect(puff, &root);
                GameObject& word = root.AddChild("Word", {0, 0.3f, 0});
                auto& label = word.Add<WorldLabel>();
                label.text = "MISS";
                label.fontSize = 0.34f;
                label.color = Color::Hex(0xbfe6ff);
                label.onTop = true;
                // It pops up, drifts off and shrinks away within the two seconds it is given.
                word.SetLocalScale(0.4f);
                // Growing ends at 0.25 seconds and shrinking runs from 1.2 to 1.5, so the two
                // scale tweens never pull at the word together. The drift ends at 1.2, just as the
                // shrinking starts.
                Tweens::Scale(&word, 1, 0.25f).SetEase(Ease::OutBack);
                Tweens::LocalMoveAxis(&word, 1, 0.9f, 1.2f).SetEase(Ease::OutSine);
                Tweens::Scale(&word, 0, 0.3f).SetDelay(1.2f).SetEase(Ease::InBack);
            }};
}

Template<> CriticalEffectTemplate() { return EffectTemplate(Data().file.Root()["criticalEffect"].As<std::string>()); }

}  // namespace content
