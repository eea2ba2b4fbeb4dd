/*
 * Keeps a pool of particles, each of which drives one child picture. Play restarts the clock and
 * emits the burst; EveryFrame then ages the living and emits more at the set rate while emission
 * lasts. Emit refills a dead slot, or adds one, and Advance moves a particle and writes its state
 * to the picture. A particle is dead once its age reaches its lifetime or its picture is gone.
 */
#include "Platform/Animation/ParticleEffect.h"

#include "Platform/Animation/Appearance.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Core/Clock.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Scene/ObjectLinks.h"
#include "Platform/Scene/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t mostParticles = 256;
constexpr std::string_view pictureName = "(particle)";

} // namespace

// Particles still in flight from an earlier call are left alone.
void ParticleEffect::Play() {
    if (!IsLive()) return;
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = rate > 0;
    for (int i = 0; i < burst; ++i) Emit();
}

int ParticleEffect::ParticleCount() const {
    return static_cast<int>(std::ranges::count_if(particles_, &Particle::IsAlive));
}

void ParticleEffect::WhenCreated() {
    // The copy of an effect that has played comes with the original's pictures.
    for (const auto& child : Object().Children()) {
        // Matched by name alone, so a direct child that merely shares the name goes too.
        if (child->Name() == pictureName) child->Destroy();
    }
}

void ParticleEffect::WhenEnabled() {
    if (playOnEnable) Play();
}

void ParticleEffect::WhenDisabled() {
    emitting_ = false;
    for (Particle& particle : particles_) {
        // A step of a whole lifetime takes the age to its end, so Advance hides the picture and
        // the slot is free again.
        if (particle.IsAlive()) Advance(particle, particle.lifetime);
    }
}

void ParticleEffect::EveryFrame() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles_) {
        if (particle.IsAlive()) Advance(particle, seconds);
    }
    if (!emitting_) return;
    // The fraction is carried over: at 24 per second and 1/16 s a frame, 1.5 are owed, one is
    // emitted and 0.5 waits for the next frame.
    for (owed_ += rate * seconds; owed_ >= 1; --owed_) Emit();
    elapsed_ += seconds;
    emitting_ = loop || elapsed_ < duration;
}

Ref<SceneObject> ParticleEffect::MakePicture() {
    const auto picture = SceneObject::Create(std::string(pictureName), Object());
    if (Object().Rectangle()) {
        picture->Add<RectTransform>()->SetSizeDelta(sprite ? sprite->Size() : Vec2(1));
        picture->Add<Image>()->SetTouchTarget(false);
    } else {
        const auto renderer = picture->Add<SpriteRenderer>();
        renderer->SetSortingLayer(sortingLayer);
        renderer->SetSortingOrder(sortingOrder);
    }
    Appearance::SetSprite(*picture, sprite);
    return picture;
}

void ParticleEffect::Emit() {
    auto particle = std::ranges::find_if_not(particles_, &Particle::IsAlive);
    if (particle == particles_.end()) {
        // With every slot alive, the new particle is dropped.
        if (particles_.size() == mostParticles) return;
        particle = particles_.emplace(particles_.end());
    }
    // A reused slot keeps its picture unless that has been destroyed.
    if (!particle->object) particle->object = MakePicture();

    const float angle = Draw(direction) / DegreesPerRadian;
    // The box is centred: an area of 100 by 40 gives x from -50 to 50 and y from -20 to 20.
    particle->position = area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    particle->velocity = Vec2(std::cos(angle), std::sin(angle)) * Draw(speed);
    particle->color = colors.empty() ? Color::White() : colors[random_.Bits() % colors.size()];
    // The drawn size is a width: 32 for a sprite 64 wide gives a scale of 0.5.
    particle->scale = Draw(size) / (sprite ? sprite->Size().x : 1);
    particle->spin = Draw(spin);
    particle->lifetime = Draw(lifetime);
    particle->age = 0;
    // A step of no time moves nothing but activates the picture and replaces what its last use
    // left on it.
    Advance(*particle, 0);
}

void ParticleEffect::Advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;

    SceneObject& picture = *particle.object;
    picture.SetActive(particle.IsAlive());
    const float spent = InverseLerp(0, particle.lifetime, particle.age);
    picture.SetLocalPosition(particle.position);
    picture.SetLocalAngles({0, 0, particle.spin * particle.age});
    picture.SetLocalScale(particle.scale * Lerp(1.0f, endScale, spent));
    // The cube keeps the fade late: halfway through its life a particle still has 87.5% of its
    // opacity.
    Appearance::SetColor(picture, particle.color.WithAlpha(particle.color.a * (1 - spent * spent * spent)));
}

void ParticleEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite);
    fields("colors", colors);
    fields("burst", burst);
    fields("rate", rate);
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("direction", direction);
    fields("size", size);
    fields("spin", spin);
    fields("area", area);
    fields("gravity", gravity);
    fields("endScale", endScale);
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields.Operation("Play", this, &ParticleEffect::Play);
    fields.Operation("Stop", this, &ParticleEffect::Stop);
}

} // namespace platform
