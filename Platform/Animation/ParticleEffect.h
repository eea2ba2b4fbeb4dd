#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;
class Sprite;

/// Throws out small pictures that fly, spin, shrink and fade. They are reused child objects: images when the effect
/// has a rectangle, so that it works inside a canvas, and sprites otherwise. Pairs are the ends of a random range.
class ParticleEffect final : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    /// Each particle takes one of them; white if there are none.
    std::vector<Color> colors;
    /// Particles at the start, and then per second for `duration` seconds, or for ever with `loop`.
    int burst = 16;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;

    Vec2 lifetime{0.5f, 0.9f};
    Vec2 speed{150, 350};
    /// Degrees, anticlockwise from the right.
    Vec2 direction{0, 360};
    Vec2 size{18, 34};
    Vec2 spin{-180, 180};
    /// The size of the box in which they appear.
    Vec2 area{0};
    Vec2 gravity{0, -300};
    float endScale = 0.3f;
    /// Outside a canvas only.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Play();
    /// Emits no more; those in the air live on.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || ParticleCount() > 0; }
    int ParticleCount() const;

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Particle {
        Ref<SceneObject> object;
        Vec2 position;
        Vec2 velocity;
        Color color;
        float scale = 1;
        float spin = 0;
        float age = 0;
        float lifetime = 0;

        bool IsAlive() const { return age < lifetime && object; }
    };

    void EveryFrame() override;
    void Emit();
    Ref<SceneObject> MakePicture();
    void Advance(Particle& particle, float seconds) const;
    float Draw(Vec2 range) { return random_.Float(range.x, range.y); }

    std::vector<Particle> particles_;
    RandomSource random_{ObjectId()}; // its own, so that decoration never shifts the draws of play
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};

} // namespace platform
