/*
 * Animates a box on the field and passes touches on it to the game's event. Init resets the state
 * and drops the box in or places it at once, then LoopAnim repeats a small fidget. The fall and
 * the fidget are tweens on the box's own object, ScaleAnim's is on the sprite's, and m_bScaling
 * keeps the last two from fighting over the sprite. AnimTo only sets a goal and a time, which
 * EveryFrame uses up.
 */
#include "_Game/Scripts/Gameplay/BoxObject.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Pointer.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "_Game/Scripts/Gameplay/GameEvent.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

#include <cmath>

void BoxObject::WhenCreated() {
    Object().Add<platform::PointerTrigger>()->onPointerDown.Add(this, &BoxObject::OnPointerClick);
}

void BoxObject::OnPointerClick(const platform::PointerEvent& /*eventData*/) {
    (*GameEvent::onTouchBox)(*this);
}

void BoxObject::Init(Vec2 spawnPos, bool bFadeIn) {
    m_bScaling = false;
    m_moveTime = 0;
    m_targetPos = Object().LocalPosition();
    m_sprite->SetColor(Color::White());
    platform::Tweens::KillAll(Object());
    Rest();

    // At v = 0 the box is 1000 above its place at 1.5 times its base scale, at 0.5 it is 500 above
    // at 1.25, and at 1 it has landed.
    const auto fall = [this, spawnPos](float v) {
        Object().SetLocalPosition(Vec3(spawnPos.x, spawnPos.y + (1000 - 1000 * v), 0));
        Object().SetLocalScale((1.5f - 0.5f * v) * m_baseScale);
    };
    // It is sorted by its landing place from the start.
    fall(1);
    // The fall does not update the order again, so it must be taken while the box is at its
    // landing place.
    UpdateSortingOrder();
    if (bFadeIn) {
        fall(0);
        platform::Tweens::Value(Object(), 0, 1, 0.5f, fall).OnComplete(this, &BoxObject::LoopAnim);
    } else {
        LoopAnim();
    }
}

void BoxObject::LoopAnim() {
    Rest();
    // The delay is drawn for each call, which keeps boxes made together out of step.
    platform::Tweens::Value(Object(), 0, 9, 2, [this](float v) { Fidget(v); })
        .SetLoops(platform::Tween::Endless)
        .SetDelay(Random::Float(1, 3));
}

/// A stretch that peaks at phase 1, a hop that peaks at 3, and rest from 4 on.
void BoxObject::Fidget(float phase) {
    // The Rest below would undo the swell of ScaleAnim.
    if (m_bScaling) return;
    Rest();
    if (phase <= 2) {
        // Phase 0.5 gives 1.1 times the width, phase 1 gives 1.2, and phase 2 is back at 1.
        m_sprite->Object().SetLocalScale(m_baseScale * Vec3(1 + 0.2f * (1 - std::abs(phase - 1)), 1, 1));
    } else if (phase <= 4) {
        m_sprite->Object().SetLocalPosition(Vec3(0, 30 * (1 - std::abs(phase - 3)), 1));
    }
}

void BoxObject::Rest() {
    m_sprite->Object().SetLocalPosition(Vec3(0));
    m_sprite->Object().SetLocalScale(m_baseScale);
}

void BoxObject::ScaleAnim(std::function<void()> cb) {
    // A call during a running swell is dropped, and its callback is never run.
    if (std::exchange(m_bScaling, true)) return;
    platform::Tweens::KillAll(m_sprite->Object());
    const auto swell = [this](float v) {
        m_sprite->Object().SetLocalScale((1 + 0.5f * v * v) * m_baseScale);
        m_sprite->SetColor(Color::White().WithAlpha(1 - v));
    };
    platform::Tweens::Value(m_sprite->Object(), 0, 1, 0.2f, swell).OnComplete(this, [this, cb = std::move(cb)] {
        m_sprite->SetColor(Color::White());
        // Cleared before the callback, so that the callback can start another swell.
        m_bScaling = false;
        if (cb) cb();
    });
}

// Moves for 1 second at 2000 units a second; the move ends with the time, whether or not the
// target is reached.
void BoxObject::AnimTo(Vec2 target) {
    m_targetPos = target;
    m_vel = 2000;
    m_moveTime = 1;
}

void BoxObject::EveryFrame() {
    if (m_moveTime <= 0) return;
    const Vec2 next = platform::MoveTowards(Object().LocalPosition(), m_targetPos, m_vel * Time::Delta());
    Object().SetLocalPosition(Vec3(Gameplay::Instance()->TrunkPos(next), 0));
    m_moveTime -= Time::Delta();
    UpdateSortingOrder();
}

int BoxObject::SortingOrder() const {
    return m_sprite->SortingOrder();
}

void BoxObject::UpdateSortingOrder() {
    // The order falls as the foot rises, so lower boxes get higher orders. At y = 100 and base
    // scale 1 the foot is at 76.6 and the order about -766.
    const float foot = Object().LocalPosition().y - 23.4f * m_baseScale.y;
    m_sprite->SetSortingOrder(platform::Saturate<int>(-10 * foot));
}

Vec2 BoxObject::CenterPos() const {
    return m_sprite->GetSprite() ? m_sprite->Bounds().Center() : Vec2(0);
}

Vec2 BoxObject::Size() const {
    // Uses the base scale, not the sprite's current one, so a fidget or a swell does not change
    // the size.
    return m_sprite->GetSprite() ? m_sprite->GetSprite()->Size() * Vec2(m_baseScale) : Vec2(0);
}

void BoxObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_sprite", m_sprite);
}

void Explosion::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Operation("OnComplete", this, &Explosion::OnComplete);
}
