#pragma once

#include "Platform/Animation/Tween.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

class UIProgress;

namespace platform {
class AudioSource;
}

namespace kessor {

class CollectStatHandler;
class UICountDownTime;

/// The HUD's button for the season pass, highlighted while a reward waits. With a `tokenCollect` it holds a gain back
/// until the first token arrives, and then fills its bar once for each level passed.
class UIBattlePassButton : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void WhenDisabled() override;

private:
    void Remember();
    void DisplayLastValue();
    void OnCollectStart() { DisplayLastValue(); }
    void OnCollectProccess(int count, float percent);
    void PlayAnim();
    void AnimateEXP(int fromEXP, int require, int currentLevel);
    void OnBarFinished(int currentLevel);

    Ref<platform::Text> levelText;
    Ref<UIProgress> progress;
    Ref<platform::Image> icon;
    Ref<SceneObject> highlightNode;
    Ref<platform::AudioSource> animSfx;
    Ref<CollectStatHandler> tokenCollect;

    bool playingAnim = false;
    int lastEXP = -1;
    int lastLevel = -1;
    int lastRequire = -1;
    platform::Tween bar_;
};

/// The pass's level, its bar and the experience still needed, which a localised text takes as "progress".
class UIBattlePassProgress : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Ref<platform::Text> levelText;
    Ref<platform::Text> requireText;
    Ref<UIProgress> progress;
};

/// The season's number, which a localised text takes as "season", and the time until the next one.
class UIBattlePassSeason : public Component, public IObserver {
public:
    void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }
    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void WhenEnabled() override { UpdateUI(); }

private:
    void UpdateUI();

    Ref<platform::Text> seasonText;
    Ref<UICountDownTime> countDownTime;
};

} // namespace kessor
