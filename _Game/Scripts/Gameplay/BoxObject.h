#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class SpriteRenderer;
struct PointerEvent;
} // namespace platform

/// A crate in the first area. It fidgets while it waits, and bursts when it is touched.
class BoxObject : public Component {
public:
    /// With `bFadeIn` it falls to its place from above the screen.
    void Init(Vec2 spawnPos, bool bFadeIn);

    /// The burst. Ignored while one runs.
    void ScaleAnim(std::function<void()> cb);
    bool isScaling() const { return m_bScaling; }
    void LoopAnim();
    void AnimTo(Vec2 target);

    int SortingOrder() const;
    void UpdateSortingOrder();
    Vec2 CenterPos() const;
    /// The picture's size at rest.
    Vec2 Size() const;

    /// Runs when the finger comes down.
    void OnPointerClick(const platform::PointerEvent& eventData);

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;

private:
    void EveryFrame() override;
    void Fidget(float phase);
    void Rest();

    Ref<platform::SpriteRenderer> m_sprite;
    Vec2 m_targetPos{0};
    float m_moveTime = 0;
    float m_vel = 0;
    Vec3 m_baseScale{1};
    bool m_bScaling = false;
};

/// The splinters of an opened crate. Its template calls OnComplete when the effect is over.
class Explosion : public Component {
public:
    void OnComplete() { Object().SetActive(false); }

    void Describe(Fields& fields) override;
};
