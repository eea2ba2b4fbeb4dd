#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

// Labels that follow one piece of the player's profile. A label that is not set is the one on the own object.
namespace kessor {

/// A text between a prefix and a suffix, either of which may be a term.
class AffixedLabel : public Component {
public:
    Ref<platform::Text> target;
    std::string prefix;
    std::string suffix;

    void Describe(Fields& fields) override;

protected:
    void ShowBetweenAffixes(const std::string& text);
};

class UIUserStat : public AffixedLabel, public IObserver {
public:
    UserStatId stat;

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    virtual void UpdateText(const std::string& statValue) { ShowBetweenAffixes(statValue); }
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Names an unlock condition; an unknown one leaves only the prefix and the suffix.
class UIUnlockInfo final : public AffixedLabel {
public:
    void SetUnlockId(int unlockConditionId);
    void Describe(Fields& fields) override;
};

class UIUserAttribute : public Component, public IObserver {
public:
    UserAttributeId attribute;
    Ref<platform::Text> target;
    Ref<platform::Text> tmTarget;

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// The short id that other players see.
class UIProfileID final : public Component {
public:
    Ref<platform::Text> profileId;

    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnProfileUpdated();
};

} // namespace kessor

class UIVersionText final : public Component {
public:
    Ref<platform::Text> versionTxt;

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
};
