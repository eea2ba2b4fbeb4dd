#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Image;
class Sprite;
} // namespace platform

/// Plays the sprites of a folder on the image of its own object, ten to the second.
class MAnim : public Component {
public:
    const std::string& SpritesSequence() const { return m_currentAnim; }
    /// A folder below "sprites/". Another than the current one starts from its first sprite, at normal speed.
    void SetSpritesSequence(const std::string& name);
    void SetLocalSpeed(float speed) { m_localSpeed = speed; }
    /// The number of plays, -1 being endless. After the last, the image is cleared unless it pauses at the end.
    void SetLoop(int loop = -1, bool bPauseAtEnd = false);
    bool IsAnimOver() const { return m_bIsAnimOver; }

    /// Shows it at its own size.
    void SetSprite(const std::shared_ptr<platform::Sprite>& sprite);
    std::shared_ptr<platform::Sprite> GetCurrentSprite();
    Ref<platform::Image> GetImage();
    RectTransform& DrawRect() const { return Rectangle(); }

private:
    void EveryFrame() override;
    void Advance();

    std::vector<std::shared_ptr<platform::Sprite>> _spritesSequence;
    int m_loop = -1;
    bool m_bPauseAtEnd = false;
    bool m_bIsAnimOver = false;
    std::string m_currentAnim;
    float m_localSpeed = 1;
    Ref<platform::Image> _image;
    int _curFrame = 0;
    float _curTime = 0;
};
