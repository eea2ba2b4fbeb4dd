#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class SpriteRenderer;
}

/// One dragon on the field. It stands, drops a coin every few seconds and then walks a little; the lower it stands, the
/// further in front it is drawn.
class PetObject : public Component {
public:
    /// The search range at which IsInside tests exactly the body's bounds.
    static constexpr float BodyRange = 60;

    /// Leaves a reused object like a new one. Place it first.
    void Init(int level);

    int level() const { return m_level; }
    const Ref<platform::SpriteRenderer>& sprite() const { return m_sprite; }
    const Ref<platform::SpriteRenderer>& assSprite() const { return m_assSprite; }
    int SortingOrder() const;

    /// Ignored while the squash of the last drop runs.
    void DropPoop(bool bMove);
    /// Walks at `vel` units a second, for one second at most.
    void AnimTo(Vec2 target, float vel = 2000);
    /// Puts it there at once, standing.
    void PlaceAt(Vec2 pos);
    /// Half the body's size at rest, in the units of its area.
    Vec2 HalfSize() const { return SpriteSize() * m_baseScale / 2.0f; }
    /// The world point nearest to `world` where its whole body stands on the ground of the shown area.
    Vec3 KeptOnField(Vec3 world) const;

    /// The range is no radius: the body's bounds are made wider by what it exceeds BodyRange, and higher in proportion.
    bool IsInside(Vec2 pos, float range) const;
    Vec2 CenterPos() const;

    /// In focus it is drawn above the other dragons.
    void GainFocus();
    void LostFocus() { ResetSortingLayer(); }
    void ResetSortingLayer();
    void UpdateSortingOrder();

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    void EveryFrame() override;
    Vec2 SpriteSize() const;
    void StandUpright();
    void SpawnCoin();
    void Wander();

    Ref<platform::SpriteRenderer> m_sprite;
    /// Marks where the coins come out.
    Ref<platform::SpriteRenderer> m_assSprite;

    Vec2 m_targetPos{0};
    float m_moveTime = 0;
    float m_vel = 0;
    std::string m_sortingLayer = "Object0";
    int m_level = 0;
    int m_poopLevel = 0;
    float m_poopCoundown = 0;
    bool m_bDroppingPoop = false;
    float m_baseScale = 1;
    /// 1 as drawn, facing left, or -1 mirrored.
    int m_animDir = 1;
    Vec2 m_assOffset{0};
    bool m_bDelayActiveSprite = false;
};
