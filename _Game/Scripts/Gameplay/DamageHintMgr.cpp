/*
 * Shows short texts that rise and vanish, drawn from a pool that grows on demand. The manager
 * wakes or creates a hint and fills it through SetInfo; the hint then moves itself every frame and
 * switches itself off, which is what marks it as free again.
 */
#include "_Game/Scripts/Gameplay/DamageHintMgr.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Scene/Scene.h"

#include <algorithm>

namespace {

constexpr float smallFont = 18;
constexpr float largeFont = 32;

Color ColorOf(DamageInfo::DamageType type) {
    if (type == DamageInfo::DamageType::Normal) return {0, 1, 1, 1};
    if (type == DamageInfo::DamageType::Buff) return Color::White();
    return {1, 0.92156863f, 0.015686275f, 1};
}

} // namespace

void DamageInfo::WhenCreated() {
    m_damageText->SetFontSize(smallFont);
}

void DamageInfo::SetInfo(std::string damage, DamageType damageType, Vec2 pos, float lifeTime) {
    m_damage = std::move(damage);
    m_damageType = damageType;
    m_pos = pos;
    m_lifeTime = 1;
    // Life is kept as a share from 1 to 0, so `lifeTime` must not be 0. With 0.6 seconds the
    // factor is about 1.67 a second.
    m_timeFactor = 1 / lifeTime;

    const bool pops = m_damageType == DamageType::CastleDamage;
    m_damageBG->Object().SetActive(pops);
    // Set on every use, because a reused hint may still have the scale its last tween left.
    Object().SetLocalScale(pops ? 0 : 1);
    // The second loop runs backwards, so the hint grows from 0 to full size and shrinks again, 0.2
    // seconds each way.
    if (pops) platform::Tweens::Scale(Object(), Vec3(1), 0.2f).SetLoops(2, platform::LoopType::PingPong);
    m_damageText->SetFontSize(m_damageType == DamageType::Crit ? largeFont : smallFont);
    m_damageText->SetColor(ColorOf(m_damageType));
    m_damageText->SetText(m_damage);
}

void DamageInfo::EveryFrame() {
    m_lifeTime -= Time::Delta() * m_timeFactor;
    if (m_lifeTime <= 0) {
        Object().SetActive(false);
    } else {
        // The rise is 40 units at full scale: with 0.25 of its life left, a hint stands 30 above
        // its start.
        Object().SetLocalPosition(Vec3(m_pos.x, m_pos.y + (1 - m_lifeTime) * 40 * Object().LocalScale().y, 0));
    }
}

void DamageInfo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_damageBG", m_damageBG);
    fields.Required("m_damageText", m_damageText);
}

Ref<DamageHintMgr> DamageHintMgr::Instance() {
    // The search repeats for as long as the stored reference is empty.
    if (!*s_instance) *s_instance = platform::Scene::FindFirst<DamageHintMgr>();
    return *s_instance;
}

void DamageHintMgr::AddDamageInfo(std::string damage, Vec2 pos, DamageInfo::DamageType damageType) {
    auto free = std::ranges::find_if(m_damageInfos, [](const auto& hint) { return !hint->Object().IsActive(); });
    // Inserting can move the vector's storage, so the iterator is replaced by the one that insert
    // returns.
    if (free == m_damageInfos.end()) free = m_damageInfos.insert(free, Instantiate(m_damageInfoPrefab, Object()));
    DamageInfo& hint = **free;
    hint.Object().SetActive(true);
    hint.Object().SetLocalPosition(Vec3(pos, 0));
    hint.SetInfo(std::move(damage), damageType, pos, 0.6f);
    hint.Object().MoveToLast();
}

void DamageHintMgr::ClearAll() {
    // The hints stay in the pool, ready for AddDamageInfo to take again.
    for (const Ref<DamageInfo>& hint : m_damageInfos) hint->Object().SetActive(false);
}

void DamageHintMgr::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_damageInfoPrefab", m_damageInfoPrefab);
}
