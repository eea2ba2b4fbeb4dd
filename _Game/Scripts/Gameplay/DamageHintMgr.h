#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Image;
class Text;
} // namespace platform

/// A short text that rises from a point and vanishes.
class DamageInfo : public Component {
public:
    enum class DamageType { Normal, Crit, Buff, CastleDamage };

    void SetInfo(std::string damage, DamageType damageType, Vec2 pos, float lifeTime);

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;

private:
    void EveryFrame() override;

    Ref<platform::Image> m_damageBG;
    Ref<platform::Text> m_damageText;
    std::string m_damage;
    DamageType m_damageType = DamageType::Normal;
    Vec2 m_pos{0};
    /// Runs from 1 down to 0, by `m_timeFactor` a second.
    float m_lifeTime = 0;
    float m_timeFactor = 0;
};

/// Shows the floating amounts of coins and stars. It takes world positions as its own local ones, so it belongs at the
/// origin, and it must stay active.
class DamageHintMgr : public Component {
public:
    /// Empty when the scene has none.
    static Ref<DamageHintMgr> Instance();

    void AddDamageInfo(std::string damage, Vec2 pos, DamageInfo::DamageType damageType);
    void ClearAll();

    void Describe(Fields& fields) override;

private:
    static inline AppStatic<Ref<DamageHintMgr>> s_instance;

    Ref<DamageInfo> m_damageInfoPrefab;
    std::vector<Ref<DamageInfo>> m_damageInfos;
};
