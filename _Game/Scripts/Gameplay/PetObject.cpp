/*
 * Runs a dragon as a cycle driven by EveryFrame: a countdown while it stands, a drop with a short
 * squash, a pause and then a walk. The drop flag holds up both walking and countdown, and a
 * positive move time means that it walks. The facing sign is shared by the picture, the squash and
 * the coin's starting point. Init resets this state and reads the current position, so the object
 * has to be placed before it.
 */
#include "_Game/Scripts/Gameplay/PetObject.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetTouchHandler.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace {

float DrawSecondsToNextDrop() {
    return static_cast<float>(Random::Int(3, 7));
}

} // namespace

void PetObject::FirstFrame() {
    // Only a dragon with this child gets a touch handler, which later finds the dragon by
    // searching its parents.
    if (const auto collider = Object().FindChild("spr/collider")) {
        collider->Add<PetTouchHandler>();
        Log::Error("Have Collider");
    }
}

void PetObject::Init(int level) {
    const CowConfig& config = DataConfigMrg::Instance()->GetCowByLevel(level);
    m_poopLevel = config.m_poopLevel;
    const Vec2 size = SpriteSize();
    if (m_sprite->GetSprite()) {
        // The first term brings the picture to a height of 50, and the second adds a tenth for
        // each unit of m_scale beyond a multiple of ten. A height of 100 and an m_scale of 12 give
        // 0.5 + 0.2 = 0.7. Without a sprite there is no height to divide by, and the old scale
        // stays.
        m_baseScale = 50 / size.y + std::fmod(config.m_scale, 10.0f) * 0.1f;
        m_sprite->Object().SetLocalScale(m_baseScale);
    }
    const platform::Rect bounds = m_sprite->Bounds();
    Log::Info("Bound: ({:.2f}, {:.2f}, 0.00)", bounds.width, bounds.height);
    Log::Info("Rect: ({:.2f}, {:.2f}, 0.00)", size.x, size.y);

    // The picture stays hidden until the next EveryFrame switches it on.
    m_sprite->Object().SetActive(false);
    m_bDelayActiveSprite = true;
    m_assOffset = m_assSprite->Object().LocalPosition();
    m_level = level;
    m_sortingLayer = fmt::format("Object{}", Gameplay::WorldOf(level));
    ResetSortingLayer();

    m_moveTime = 0;
    m_poopCoundown = DrawSecondsToNextDrop();
    m_targetPos = Object().LocalPosition();
    UpdateSortingOrder();
    // Normally the end of the squash clears this flag. If it stayed set on a reused object,
    // EveryFrame would keep returning early and DropPoop would refuse every call.
    m_bDroppingPoop = false;
    m_animDir = 1;
    platform::Tweens::KillAll(Object());
}

void PetObject::EveryFrame() {
    if (std::exchange(m_bDelayActiveSprite, false)) m_sprite->Object().SetActive(true);
    if (m_bDroppingPoop) return;

    if (m_moveTime > 0) {
        Object().SetLocalPosition(
            Vec3(platform::MoveTowards(Object().LocalPosition(), m_targetPos, m_vel * Time::Delta()), 0));
        m_moveTime -= Time::Delta();
        // In the focus layer the order is left alone; it follows the feet only in the dragon's own
        // layer.
        if (m_sprite->SortingLayer() == m_sortingLayer) UpdateSortingOrder();
    } else if (m_poopLevel != -1 && !Gameplay::Instance()->IsShowingTutorial()) {
        m_poopCoundown -= Time::Delta();
        if (m_poopCoundown <= 0) DropPoop(true);
    }
}

void PetObject::DropPoop(bool bMove) {
    if (std::exchange(m_bDroppingPoop, true)) return;
    // At v = 1 the body is 1.1 times as wide and 0.9 times as high; at v = 2 it is 1.2 and 0.8.
    // The value goes to 2 and back, so the body ends at rest.
    const auto squash = [this](float v) {
        const float facing = static_cast<float>(m_animDir);
        m_sprite->Object().SetLocalScale({(1 + 0.1f * v) * m_baseScale * facing, (1 - 0.1f * v) * m_baseScale, 1});
    };
    platform::Tweens::Value(Object(), 0, 2, 0.1f, squash)
        .SetLoops(2, platform::LoopType::PingPong)
        .OnComplete(this, [this, bMove] {
            m_bDroppingPoop = false;
            StandUpright();
            if (bMove) Wander();
        });
    SpawnCoin();
    // Every accepted drop restarts the countdown, including one that did not come from EveryFrame.
    m_poopCoundown = DrawSecondsToNextDrop();
}

void PetObject::SpawnCoin() {
    const float scatter = static_cast<float>(Random::Int(0, 8));
    // Only a positive drop level draws at random; 0 and -1 both give coin level 0.
    const int coinLevel = m_poopLevel > 0 ? Random::Int(0, m_poopLevel) : 0;
    const float facing = static_cast<float>(m_animDir);
    // With a scale of 0.5 and an offset of (60, -40) this is (80, 0), which the facing then puts
    // to the right or, when mirrored, to the left.
    const Vec2 rear = m_baseScale * m_assOffset + Vec2(50, 20);
    const Vec2 start = Vec2(Object().LocalPosition()) + Vec2(rear.x * facing, rear.y);
    const float slide = m_sprite->Bounds().width * facing / 3 + 2 * scatter;
    Gameplay::Instance()->SpawnPoop(coinLevel, Gameplay::WorldOf(m_level), start, start + Vec2(slide, 0));
}

void PetObject::Wander() {
    const Vec2 step{Random::Int(-120, 120), Random::Int(-50, 50)};
    // The picture faces left, so a step to the left needs no mirroring. The sprite itself turns
    // only after the wait, in StandUpright.
    m_animDir = step.x < 0 ? 1 : -1;
    UtilsFunc::WaitToDo(*this, 0.5f, [this, step] {
        StandUpright();
        const Vec2 wanted = Vec2(Object().LocalPosition()) + step;
        // The whole body stays on the ground, not only its middle.
        m_targetPos = Gameplay::Instance()->KeepInField(wanted, HalfSize());
        // This is ample: the longest step is about 130 units, a third of a second at 400. The
        // countdown still waits for the full two seconds, because the time runs on after arrival.
        m_moveTime = 2;
        // It hurries back to the field when it was left outside.
        m_vel = m_targetPos == wanted ? 400 : 800;
    });
}

void PetObject::StandUpright() {
    m_sprite->Object().SetLocalScale({m_baseScale * static_cast<float>(m_animDir), m_baseScale, m_baseScale});
}

void PetObject::AnimTo(Vec2 target, float vel) {
    m_targetPos = target;
    m_vel = vel;
    m_moveTime = 1;
}

void PetObject::PlaceAt(Vec2 pos) {
    Object().SetLocalPosition(Vec3(pos, 0));
    m_targetPos = pos;
    m_moveTime = 0;
    UpdateSortingOrder();
}

// KeepInField works in the parent's coordinates, so the point is taken there, limited and brought
// back to the world.
Vec3 PetObject::KeptOnField(Vec3 world) const {
    const SceneObject& view = *Object().Parent();
    const Vec2 local = Vec2(glm::inverse(view.LocalToWorld()) * platform::Vec4(world, 1));
    return view.ToWorld(Vec3(Gameplay::Instance()->KeepInField(local, HalfSize()), 0));
}

bool PetObject::IsInside(Vec2 pos, float range) const {
    if (!m_sprite->GetSprite()) return false;
    const platform::Rect bounds = m_sprite->Bounds();
    // The point is drawn towards the centre instead of the bounds being enlarged. With a width of
    // 100 and a range of 110 the growth is 1.5, so a point 60 from the centre is tested at 40 and
    // lies inside the half width of 50.
    const float growth = (bounds.width + range - BodyRange) / bounds.width;
    return bounds.Encloses(bounds.Center() + (pos - bounds.Center()) / growth);
}

Vec2 PetObject::CenterPos() const {
    return m_sprite->GetSprite() ? m_sprite->Bounds().Center() : Vec2(0);
}

Vec2 PetObject::SpriteSize() const {
    return m_sprite->GetSprite() ? m_sprite->GetSprite()->Size() : Vec2(0);
}

int PetObject::SortingOrder() const {
    return m_sprite->SortingOrder();
}

void PetObject::GainFocus() {
    m_sprite->SetSortingLayer("Focus");
}

void PetObject::ResetSortingLayer() {
    m_sprite->SetSortingLayer(m_sortingLayer);
}

void PetObject::UpdateSortingOrder() {
    // Sorting goes by the lower edge, so large and small dragons overlap correctly. At y = 20,
    // with a height of 100 and a scale of 0.5, the feet are at -5 and the order is 50; feet at -8
    // give 80, further in front.
    const float feet = Object().LocalPosition().y - 0.5f * SpriteSize().y * m_baseScale;
    m_sprite->SetSortingOrder(platform::Saturate<int>(-10 * feet));
}

void PetObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_sprite", m_sprite);
    fields.Required("m_assSprite", m_assSprite);
}
