#pragma once

#include "_Core/Scripts/Foundation/Executer.h"
#include "_Core/Scripts/UI/ColllectingAnimation/CollectingManager.h"

namespace kessor {

class AnimConfig;
class SoundPlayer;
class UICurrency;
class UIUserStat;

/// Sits beside one counter, takes the collect requests that are meant for it whenever no popup is in the way, and
/// plays them on its shape.
class CollectHandler : public Component, public IObserver {
public:
    explicit CollectHandler(CollectType type = CollectType::Currency) : type(type) {}

    CollectType type;
    /// The first shape on or below this object, unless set. One shape serves one handler.
    Ref<AnimConfig> animConfig;
    Ref<SoundPlayer> startSfx;
    Ref<SoundPlayer> collectSfx;

    Event<> OnStart;
    /// For each unit that arrives: the count so far, and the share.
    Event<int, float> OnProcess;
    Event<> OnEnd;

    void OnNotify(IObservable&, const Scopes&) final { PlayIfAllowed(); }
    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    virtual void PlayAnim() { Play(CollectingManager::Ins()->Find(type, true)); }
    virtual void OnAnimDone(int count, float percent);

    /// Does nothing for an empty list.
    void Play(const CollectingManager::Requests& requests);

    DelayedCalls::Executer executer{this};

private:
    bool CanPlayCollect() const;
    void PlayIfAllowed();
};

/// Counts a currency up as its units arrive, each unit bringing its share of its own gain. It raises no `OnProcess`.
class CollectCurrencyHandler final : public CollectHandler {
public:
    Ref<UICurrency> uiCurrency;

    void Describe(Fields& fields) override;

private:
    /// A gain on its way.
    struct Landing {
        int collect = 0;
        std::int64_t amount = 0;
        int units = 0;
        std::int64_t landed = 0;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void PlayAnim() override;
    void OnAnimDone(int count, float percent) override;

    std::vector<Landing> landings_;
};

class CollectItemHandler final : public CollectHandler {
public:
    CollectItemHandler() : CollectHandler(CollectType::Item) {}

    ItemDefinitionId itemType;

    void Describe(Fields& fields) override;

private:
    void PlayAnim() override { Play(CollectingManager::Ins()->FindItems(itemType, true)); }
};

class CollectChestKeyHandler final : public CollectHandler {
public:
    CollectChestKeyHandler() : CollectHandler(CollectType::ChestKey) {}
};

/// Watches one stat, and makes the requests for its gains itself. Its label moves only towards the stat: units of
/// gains that overlap never take it back, and none takes it above the stat.
class CollectStatHandler final : public CollectHandler {
public:
    CollectStatHandler() : CollectHandler(CollectType::Stat) {}

    /// Its stat, if it names one, replaces `statId`.
    Ref<UIUserStat> uiUserStat;
    UserStatId statId;

    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void PlayAnim() override;
    void OnAnimDone(int count, float percent) override;
    void OnStatChanged();
    /// Shows the value as that text, unless it is below what the label shows; the stat in place of one above it.
    void ShowValue(double value, const std::string& text);

    int currentValue = 0;
    int lastValue = 0;
    int diff = 0;
    /// What the label shows, never above the stat.
    double shown_ = 0;
};

} // namespace kessor
