#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Sprite;
class SpriteSet;
class SpriteRenderer;
class Text;
} // namespace platform

/// The fusion bonus: a dragon that flies up the screen once and leaves a trail of coins.
class MotherPetObject : public Component {
public:
    /// During a flight it starts again from the bottom.
    void Show();
    void Hide();

private:
    void FlyTo(float height, int coinLevel);

    /// The height at which the next coin falls.
    int nextSpawnPoop = 0;
};

/// The one dragon of the last area. It has the form of the highest level owned, and marks that count its copies
/// towards the reborn.
class UltimatePetObject : public Component {
public:
    static constexpr int CopiesForReborn = 4;

    const Ref<platform::SpriteRenderer>& sprite() const { return m_sprite; }

    void Init(int level);
    /// What it shows once `Init` has given it that level.
    std::vector<std::shared_ptr<platform::Sprite>> Pictures(int level) const;
    bool IsInside(Vec2 pos) const;
    /// The wobble that answers a tap.
    void ScaleAnim();

    void Describe(Fields& fields) override;

private:
    void EveryFrame() override;

    Ref<platform::SpriteRenderer> m_sprite;
    Ref<platform::Text> m_levelText;
    Ref<SceneObject> m_levelStack;
    std::shared_ptr<platform::Sprite> m_spriteStack;
    std::shared_ptr<platform::Sprite> m_spriteUnstack;
    Ref<RectTransform> m_bossLight;
    /// By level + 1.
    Ref<platform::SpriteSet> m_dragonPictures;
    bool m_bScaling = false;
};
