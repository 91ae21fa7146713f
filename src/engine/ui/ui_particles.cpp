/*
 * Draws a burst whose particles are never stored: each Paint works them out afresh from the seed,
 * the index and the time since Play. Play only resets the clock and picks a new seed, so calling
 * it again replaces the burst in progress.
 */
#include "engine/ui/ui_particles.h"

#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_painter.h"

namespace {

// How quickly a particle loses the speed it was thrown with.
constexpr float kDrag = 2.5f;
// Scraps of paper are this much longer than wide, and flutter this fast (radians a second).
constexpr float kPaperAspect = 0.55f, kFlutter = 9;

}  // namespace

void UiParticles::Play() {
    startTime = Time::UnscaledNow();
    seed = Random::Range(0, 1 << 30);
}

void UiParticles::Paint(UiPainter& painter) {
    if (count <= 0 || lifetime <= 0 || colors.empty()) return;
    // Subtracted as doubles, so that a long-running clock doesn't cost the float its precision.
    const float elapsed = static_cast<float>(Time::UnscaledNow() - startTime);
    const TextureRegion region = SpriteRegion(sprite);
    const Color base = color * tint;
    for (int i = 0; i < count; ++i) {
        // The same seed every frame gives a particle the same life, heading and colour each time.
        // The cast keeps the product from overflowing an int.
        SeededRandom random(static_cast<int64_t>(seed) * 7919 + i);
        const float life = random.Range(0.5f, 1) * lifetime;
        float age = elapsed;
        if (loop) {
            // With 16 particles and a lifetime of 0.8, particle 4 first appears after 0.2 seconds.
            age = elapsed - lifetime * static_cast<float>(i) / static_cast<float>(count);
            if (age < 0) continue;
            age = std::fmod(age, lifetime);
        }
        if (age >= life) continue;

        const float heading = random.Range(0, 2 * kPi);
        const float throwSpeed = random.Range(0.5f, 1) * speed;
        const float side = random.Range(0.5f, 1) * size;
        const float turnSpeed = random.Range(-1, 1) * spin;
        const float startTurn = random.Range(0, 360);
        const Vec2 start(random.Range(-0.5f, 0.5f) * area.x, random.Range(-0.5f, 0.5f) * area.y);
        const Color tone = colors[static_cast<size_t>(random.Next(static_cast<int>(colors.size())))] * base;

        // Speed decays exponentially, and this is its integral: a throw at 700 never gets further
        // than 700 / 2.5 = 280 units.
        const float travelled = throwSpeed * (1 - std::exp(-kDrag * age)) / kDrag;
        const Vec2 centre =
            start + Vec2(std::cos(heading), std::sin(heading)) * travelled - Vec2(0, 0.5f * gravity * age * age);
        const float share = age / life;
        const float grow = std::min(1.0f, share * 8);
        // Opaque until 70% of its life, then half faded at 85%.
        const float fade = share > 0.7f ? 1 - (share - 0.7f) / 0.3f : 1;
        const float angle = glm::radians(startTurn + turnSpeed * age);
        Vec2 half = Vec2(side) * 0.5f * grow;
        // The cosine narrows the scrap and turns it negative, which mirrors it as if it flipped
        // over. The random start keeps scraps out of step.
        if (!sprite) half = Vec2(half.x * std::cos(age * kFlutter + startTurn), half.y * kPaperAspect);
        const Vec2 across(std::cos(angle), std::sin(angle)), up(-across.y, across.x);
        const Color shade = tone.WithAlpha(tone.a * fade);
        auto corner = [&](float x, float y) {
            return UiPainter::Vertex{centre + across * half.x * x + up * half.y * y,
                                     region.Uv({(x + 1) / 2, (y + 1) / 2}), shade};
        };
        painter.Quad(region.texture, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    }
}
