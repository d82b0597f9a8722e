/*
 * Reads a recipe from a file, turns passing time into new particles, and drops those that have
 * outlived their life. A file that cannot be used leaves the recipe at its default count of 0,
 * which keeps the update from emitting. Random values are picked once, at emission; drawing then
 * works out place, size, turn and opacity from the age, and changes nothing.
 */
#include "engine/nodes/ParticleSystem.h"

#include <filesystem>
#include <numbers>

#include "engine/base/Jitter.h"
#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace {

constexpr int kMaxParticles = 5000;

}  // namespace

float ParticleSystem::Range::pick() const {
    return middle + jitter(variance);
}

ParticleSystem::ParticleSystem(std::string_view file) : file_(file) {
    scheduleUpdate();
    const auto list = PropertyList::load(file);
    if (list.isEmpty()) return;
    const auto range = [&](const std::string& key, Range fallback = {}) {
        if (list[key].isEmpty()) return fallback;
        return Range{list[key].asFloat(), list[key + "Variance"].asFloat()};
    };
    // A key without a middle value still keeps its variance: a file with only xVariance spreads x
    // around 0.
    const auto plain = [&](const std::string& key) { return range(key, {0, list[key + "Variance"].asFloat()}); };
    // Without end values, size and opacity reuse the range of the start. Both ends are still
    // picked separately, so with a variance a particle can change over its life.
    const Recipe recipe{
        .count = std::min(list["count"].asInt(), kMaxParticles),
        .duration = list["duration"].asFloat(-1),
        .life = plain("life"),
        .x = plain("x"),
        .y = plain("y"),
        .speed = plain("speed"),
        .angle = plain("angle"),
        .gravityX = plain("gravityX"),
        .gravityY = plain("gravityY"),
        .startSize = plain("startSize"),
        .endSize = range("endSize", plain("startSize")),
        .rotation = plain("rotation"),
        .spin = plain("spin"),
        .startOpacity = range("startOpacity", {1}),
        .endOpacity = range("endOpacity", range("startOpacity", {1})),
    };
    // The negated comparison also refuses a life that is not a number. The emission rate divides
    // by this value.
    if (recipe.count <= 0 || !(recipe.life.middle > 0)) {
        Log::error("the particle file {} is damaged", file);
        return;
    }
    recipe_ = recipe;
    texture_ = TextureCache::load(std::filesystem::path(file).replace_filename(list["picture"].asString()).string());
}

void ParticleSystem::emit() {
    const float angle = recipe_.angle.pick() * std::numbers::pi_v<float> / 180;
    particles_.push_back({
        .emitterInWorld = convertToWorldSpace({}),
        .start = {recipe_.x.pick(), recipe_.y.pick()},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * recipe_.speed.pick(),
        .gravity = {recipe_.gravityX.pick(), recipe_.gravityY.pick()},
        .life = recipe_.life.pick(),
        .startSize = recipe_.startSize.pick(),
        .endSize = recipe_.endSize.pick(),
        .rotation = recipe_.rotation.pick(),
        .spin = recipe_.spin.pick(),
        .startOpacity = recipe_.startOpacity.pick(),
        .endOpacity = recipe_.endOpacity.pick(),
    });
}

void ParticleSystem::update(float dt) {
    // Decided before the clock moves on, so that a duration shorter than one step still emits in
    // the first update. A negative duration has no end.
    const bool isEmitting = recipe_.count > 0 && (recipe_.duration < 0 || elapsed_ < recipe_.duration);
    elapsed_ += dt;
    if (isEmitting) {
        const float room = recipe_.count - static_cast<float>(particles_.size());
        // The rate is the count per middle life: 100 particles that live 2 seconds make 50 a
        // second, or 5 in 0.1 seconds. A remainder below one waits for the next update. The limit
        // keeps the living within the count, and lets no debt grow while there is no room.
        owed_ = std::min(owed_ + dt * recipe_.count / recipe_.life.middle, room);
        for (; owed_ >= 1; --owed_) emit();
    }
    for (Particle& particle : particles_) particle.age += dt;
    // A variance can bring a picked life to zero or below. Such a particle goes in the same update
    // that emitted it, before its life is used as a divisor in drawing.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removesOnFinish_ && !isEmitting && particles_.empty()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) const {
    if (!texture_) return;
    // Scaled to a width of 1, so that a particle's size is its width: a picture of 64 by 32
    // becomes 1 by 0.5, and at size 20 it is drawn 20 by 10.
    const Size shape = texture_->getSize() * (1 / texture_->getSize().width);
    const Color tint = getDisplayedColor();
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float progress = age / particle.life;
        const Vec2 position = particle.start + particle.velocity * age + particle.gravity * (age * age / 2);
        const Size size = shape * std::max(std::lerp(particle.startSize, particle.endSize, progress), 0.0f);
        const float opacity = std::clamp(std::lerp(particle.startOpacity, particle.endOpacity, progress), 0.0f, 1.0f);

        Transform emitter = toWorld;
        // Only the origin is the one from the emission. The rest of the transform is the emitter's
        // present one, so living particles still follow that.
        if (positionType_ == PositionType::Free) emitter.origin = particle.emitterInWorld;
        renderer.drawQuad(*texture_, texture_->getBox(), {-size.center(), size},
                          emitter * Transform::place(position, particle.rotation + particle.spin * age),
                          {tint.r, tint.g, tint.b, static_cast<std::uint8_t>(tint.a * opacity)}, Renderer::Snap::Never);
    }
}
