// Emits the particles that a particle file describes (docs/formats.md). A missing or damaged file emits nothing.
#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

class ParticleSystem : public Node {
public:
    enum class PositionType {
        Free,     // Living particles stay behind when the emitter moves.
        Grouped,  // They move with it.
    };

    static ParticleSystem* create(std::string_view file) { return new ParticleSystem(file); }

    void setPositionType(PositionType type) { positionType_ = type; }
    // Leaves its parent once the emission has ended and the last particle is gone.
    void setAutoRemoveOnFinish(bool enabled) { removesOnFinish_ = enabled; }
    std::size_t getParticleCount() const { return particles_.size(); }
    std::string describe() const override { return file_; }

    void update(float dt) override;

protected:
    explicit ParticleSystem(std::string_view file);

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Range {
        float middle = 0;
        float variance = 0;

        float pick() const;
    };
    struct Recipe {
        int count = 0;
        float duration = 0;
        Range life, x, y, speed, angle, gravityX, gravityY, startSize, endSize, rotation, spin, startOpacity,
            endOpacity;
    };
    // All that is drawn follows from these and the age.
    struct Particle {
        Vec2 emitterInWorld, start, velocity, gravity;
        float life, startSize, endSize, rotation, spin, startOpacity, endOpacity;
        float age = 0;
    };

    void emit();

    std::string file_;
    Recipe recipe_;
    Strong<Texture> texture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    bool removesOnFinish_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};
