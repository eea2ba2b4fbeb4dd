/*
 * Enters three animation types in the type registry, each under a string that matches its class
 * name.
 */
#include "Platform/Animation/AnimationTypes.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/ParticleEffect.h"
#include "Platform/Animation/TweenAnimation.h"

namespace platform {

void RegisterAnimationTypes() {
    Types::Register<Animator>("Animator");
    Types::Register<ParticleEffect>("ParticleEffect");
    Types::Register<TweenAnimation>("TweenAnimation");
}

} // namespace platform
