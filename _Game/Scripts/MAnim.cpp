/*
 * Steps through a list of sprites on a timer and shows them on one image. EveryFrame collects time
 * scaled by the local speed and calls Advance for each 0.1 seconds; Advance moves the frame index,
 * counts down the plays and hands the sprite to SetSprite.
 */
#include "_Game/Scripts/MAnim.h"

#include "Platform/Canvas/Image.h"
#include "_Game/Scripts/SpriteResourceManager.h"

void MAnim::SetSpritesSequence(const std::string& name) {
    if (name == m_currentAnim) return;
    m_currentAnim = name;
    _spritesSequence = SpriteResourceManager::GetSprites(name);
    _curFrame = 0;
    m_localSpeed = 1;
    m_bIsAnimOver = false;
    SetSprite(_spritesSequence.empty() ? nullptr : _spritesSequence.front());
}

void MAnim::SetLoop(int loop, bool bPauseAtEnd) {
    m_loop = loop;
    m_bPauseAtEnd = bPauseAtEnd;
}

void MAnim::SetSprite(const std::shared_ptr<platform::Sprite>& sprite) {
    platform::Image& image = *GetImage();
    if (!sprite) {
        image.SetColor(Color::Clear());
    } else if (!image.GetSprite()) {
        // White returns only when a sprite follows none, so a tint set elsewhere survives the
        // steps in between.
        image.SetColor(Color::White());
    }
    image.SetSprite(sprite);
    if (sprite) DrawRect().SetSizeDelta(sprite->Size());
}

std::shared_ptr<platform::Sprite> MAnim::GetCurrentSprite() {
    return GetImage()->GetSprite();
}

Ref<platform::Image> MAnim::GetImage() {
    if (!_image) _image = Object().Get<platform::Image>();
    return _image;
}

void MAnim::EveryFrame() {
    constexpr float frameSeconds = 0.1f;
    if (_spritesSequence.empty() || m_loop == 0) return;
    // Leftover time carries over: 0.25 collected seconds make two steps and leave 0.05. The loop
    // count is tested again because Advance may bring it to 0.
    while (_curTime >= frameSeconds && m_loop != 0) {
        _curTime -= frameSeconds;
        Advance();
    }
    _curTime += Time::Delta() * m_localSpeed;
}

void MAnim::Advance() {
    const int length = static_cast<int>(_spritesSequence.size());
    if (++_curFrame == length) {
        _curFrame = 0;
        // With three sprites and one play left, the step after index 2 ends it: index 2 stays if
        // it pauses, otherwise -1 clears the image. A negative count never runs down.
        if (m_loop > 0 && --m_loop == 0) {
            m_bIsAnimOver = true;
            _curFrame = m_bPauseAtEnd ? length - 1 : -1;
        }
    }
    SetSprite(_curFrame < 0 ? nullptr : _spritesSequence[_curFrame]);
}
