#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Image;
class SpriteRenderer;
} // namespace platform

/// Coins on the ground, worth 10 to the power of their level. They collect themselves after two seconds, also when
/// their area has been left.
class PoopObject : public Component {
public:
    RectTransform& rectTransform() const;

    void SetInfo(int level, int world);
    void Collect();
    /// A coin of the fusion bonus's trail, which a reborn takes back.
    void MarkAsBonus() { m_bFromBonus = true; }
    bool isFromBonus() const { return m_bFromBonus; }
    /// Back to the pool without paying.
    void Withdraw();

    void Describe(Fields& fields) override;

private:
    Ref<platform::Image> m_boxImage;
    int m_poopLevel = 0;
    int m_myWorld = 0;
    bool m_bFromBonus = false;
};

/// The shooting star that a tap on the ultimate dragon sends across the last area.
class RasingStarObject : public Component {
public:
    /// Crosses the screen, pays once on the way, and goes back to its pool.
    void Fly(int world);
    void Collect(bool bShowText);

    void Describe(Fields& fields) override;

private:
    Ref<platform::SpriteRenderer> m_starSprite;
    Ref<platform::SpriteRenderer> m_trailSprite;
};
