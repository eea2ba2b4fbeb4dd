/*
 * Runs the two kinds of falling or lying coins, both of which end in Pay with a power of ten. A
 * tween on the object drives each one, and its completion switches the object off so that a pool
 * can use it again. The money counts in whatever area the player is; only the floating hint
 * depends on the current one.
 */
#include "_Game/Scripts/Gameplay/CoinDrops.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Gameplay/DamageHintMgr.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/SpriteResourceManager.h"

#include <cmath>

namespace {

/// The hint shows the amount before the doubler.
void Pay(int coinLevel, const SceneObject& source, bool showHint, DamageInfo::DamageType style) {
    // Level 3 pays 1000, and the hint then shows "+1,000".
    const float value = std::pow(10.0f, static_cast<float>(coinLevel));
    Gameplay& game = *Gameplay::Instance();
    game.GainCoin(value);
    if (showHint && game.gameData().showCPSText) {
        DamageHintMgr::Instance()->AddDamageInfo(platform::FormatPattern("+{0:N0}", value), source.Position(), style);
    }
}

} // namespace

RectTransform& PoopObject::rectTransform() const {
    return m_boxImage->Rectangle();
}

void PoopObject::SetInfo(int level, int world) {
    AudioManager::Instance()->PlayInterfaceSound(fmt::format("snd_ingame_cow_poop_{:02}", level + 1));
    m_poopLevel = level;
    m_myWorld = world;
    // Cleared for a reused object, so MarkAsBonus has to come after SetInfo.
    m_bFromBonus = false;
    m_boxImage->SetSprite(SpriteResourceManager::GetSprite(fmt::format("poop/Poop{}", level + 1)));
    m_boxImage->SetNativeSize();

    // The value runs from 0 to 3 but alpha is clamped to 1, so the coin stays solid up to 2 and
    // fades after that: 2.5 gives 0.5.
    const auto fade = [this](float v) { m_boxImage->SetAlpha(platform::Clamp01(3 - v)); };
    platform::Tweens::Value(Object(), 0, 3, 2, fade).OnComplete(this, [this] {
        // The fade ends at alpha 0, which the next use of this object would inherit.
        m_boxImage->SetColor(Color::White());
        Collect();
    });
}

void PoopObject::Collect() {
    Object().SetActive(false);
    Pay(m_poopLevel, Object(), m_myWorld == Gameplay::Instance()->curWorld(), DamageInfo::DamageType::Buff);
    AudioManager::Instance()->PlayInterfaceSound("snd_ingame_coin_spawn");
}

void PoopObject::Withdraw() {
    // The running tween has to stop first, since its completion calls Collect and would pay.
    platform::Tweens::KillAll(Object());
    m_boxImage->SetColor(Color::White());
    Object().SetActive(false);
}

void PoopObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_boxImage", m_boxImage);
}

void RasingStarObject::Fly(int world) {
    const Vec3 start(Random::Int(-200, 200), 800, 0);
    const Vec3 end(Random::Int(-300, 300), -800, 0);
    // Measured along the path, which falls from 800 to -800: 0.3 is a height of 320 and 0.7 is
    // -320.
    const float paysAt = Random::Float(0.3f, 0.7f);
    Object().SetLocalScale(0.5f);
    Object().SetLocalPosition(start);

    auto fly = [=, this, collected = false](float v) mutable {
        Object().SetLocalPosition(platform::Lerp(start, end, v));
        // The exchange returns the old flag, so only the first step past `paysAt` pays. The area
        // is compared at that moment, not at the start.
        if (v > paysAt && !std::exchange(collected, true)) Collect(world == Gameplay::Instance()->curWorld());
    };
    platform::Tweens::Value(Object(), 0, 1, 2, fly).OnComplete(this, [this] { Object().SetActive(false); });
}

void RasingStarObject::Collect(bool bShowText) {
    Pay(Random::Int(3, 6), Object(), bShowText, DamageInfo::DamageType::Crit);
}

void RasingStarObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("m_starSprite", m_starSprite);
    fields("m_trailSprite", m_trailSprite);
}
