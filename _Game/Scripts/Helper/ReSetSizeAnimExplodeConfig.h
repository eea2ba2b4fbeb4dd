#pragma once

#include "_Core/Scripts/UI/ColllectingAnimation/Animation/AnimConfig.h"

/// The game's burst of gems: fewer units than the gain, each at its sprite's own size, with the game's sounds.
class ReSetSizeAnimExplodeConfig final : public kessor::AnimExploseConfig {
public:
    float amountScale = 0.5f;
    std::string animStartSound;
    std::string collectSound;

    void Collect(std::int64_t amount) override;
    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void PrepareUnit(SceneObject& unit) override;
    void PlayCollectingSfx();
};
