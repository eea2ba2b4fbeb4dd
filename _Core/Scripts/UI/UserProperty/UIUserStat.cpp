/*
 * Writes profile data, unlock names and the app version into labels. The stat, attribute and
 * profile id labels subscribe to UserData when enabled, rewrite their text from the current value
 * at each notice, and unsubscribe when disabled. The unlock label waits for `SetUnlockId` to be
 * called, and the version label writes itself once at creation.
 */
#include "_Core/Scripts/UI/UserProperty/UIUserStat.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Scene/Application.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/Foundation/StringExt.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

Ref<platform::Text> OrOwn(const Ref<platform::Text>& label, const Component& owner) {
    return label ? label : owner.Object().Get<platform::Text>();
}

// Drops the observer without naming a key, so the labels need not repeat the one they subscribed
// with. Without a profile there is nothing to leave.
void StopObserving(IObserver* observer) {
    if (const auto profile = UserData::Ins()) profile->Unsubscribe(observer);
}

} // namespace

void AffixedLabel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("target", target);
    fields("prefix", prefix);
    fields("suffix", suffix);
}

void AffixedLabel::ShowBetweenAffixes(const std::string& text) {
    // Only the affixes are localized; the text between them is used as it comes.
    Elements::SetText(OrOwn(target, *this), StringExt::ToLocalized(prefix) + text + StringExt::ToLocalized(suffix));
}

void UIUserStat::Describe(Fields& fields) {
    AffixedLabel::Describe(fields);
    fields("stat", stat);
}

void UIUserStat::WhenEnabled() {
    // An id of -1 means that no stat is chosen, and nothing is watched.
    if (stat != -1) UserData::Ins()->Subscribe(this, stat.ToString());
}

void UIUserStat::WhenDisabled() {
    StopObserving(this);
}

void UIUserStat::OnNotify(IObservable&, const Scopes&) {
    UpdateText(UserData::Stat(stat).ToString());
}

void UIUnlockInfo::Describe(Fields& fields) {
    AffixedLabel::Describe(fields);
    fields.Operation("SetUnlockId", this, &UIUnlockInfo::SetUnlockId);
}

void UIUnlockInfo::SetUnlockId(int unlockConditionId) {
    const UnlockConditionDetail* unlockCondition = UnlockContentAsset::Ins()->FindCondition(unlockConditionId);
    ShowBetweenAffixes(unlockCondition ? unlockCondition->name : "");
}

void UIUserAttribute::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("attribute", attribute);
    fields("target", target);
    fields("tmTarget", tmTarget);
}

void UIUserAttribute::WhenEnabled() {
    if (attribute != -1) UserData::Ins()->Subscribe(this, attribute.ToString());
}

void UIUserAttribute::WhenDisabled() {
    StopObserving(this);
}

void UIUserAttribute::OnNotify(IObservable&, const Scopes&) {
    const std::string text = UserData::Attr(attribute).AsString();
    // The label on the own object is a fallback only where neither target is set; with `tmTarget`
    // set, a text found there is not looked up or overwritten.
    Elements::SetText(tmTarget ? target : OrOwn(target, *this), text);
    Elements::SetText(tmTarget, text);
}

void UIProfileID::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("profileId", profileId);
}

void UIProfileID::WhenEnabled() {
    UserData::Ins()->Subscribe(UserData::kProfile, {this, &UIProfileID::OnProfileUpdated}, true);
}

void UIProfileID::WhenDisabled() {
    if (const auto profile = UserData::Ins())
        profile->Unsubscribe(UserData::kProfile, {this, &UIProfileID::OnProfileUpdated});
}

void UIProfileID::OnProfileUpdated() {
    // The notice carries no value, so the id is fetched from UserData each time.
    Elements::SetText(OrOwn(profileId, *this), UserData::ProfileId());
}

} // namespace kessor

void UIVersionText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("versionTxt", versionTxt);
}

void UIVersionText::WhenCreated() {
    // A version of 1.2.0 reads v1.2.0.
    versionTxt->SetText("v" + platform::Application::Setup().version);
}
