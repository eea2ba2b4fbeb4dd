/*
 * Keeps a local and an online player id in the preferences and exchanges them with the game
 * server. The first call of Instance loads the stored pair, and SigninAnonymous posts it. A
 * successful reply comes back through LoadOnline, which replaces both ids in memory and in the
 * preferences.
 */
#include "_Game/Scripts/Migration/OnlinePlayerProfile.h"

#include "Platform/Storage/Preferences.h"
#include "_Game/Scripts/Helper/JsonHelper.h"
#include "_Game/Scripts/Helper/LastingService.h"
#include "_Game/Scripts/Migration/GameServerAPI.h"

Ref<OnlinePlayerProfile> OnlinePlayerProfile::Instance() {
    if (!*s_instance) {
        *s_instance = CreateLastingService<OnlinePlayerProfile>("OnlinePlayerProfile");
        (*s_instance)->LoadLocal();
    }
    return *s_instance;
}

void OnlinePlayerProfile::LoadLocal() {
    // The third member is left out, so m_bEmpty keeps its default of true until LoadOnline passes
    // false.
    m_dataInfo = {platform::Preferences::GetText(LOCAL_ID_TAG), platform::Preferences::GetText(ONLINE_ID_TAG)};
    if (m_dataInfo.m_localId.empty()) {
        m_dataInfo.m_localId = Random::Guid();
        // Saved at once, so that the next start finds this id and makes no other.
        platform::Preferences::SetText(LOCAL_ID_TAG, m_dataInfo.m_localId);
    }
}

void OnlinePlayerProfile::LoadOnline(const JsonValue& jData) {
    if (!jData.IsObject()) return;
    m_dataInfo = {JsonHelper::GetString(jData, LOCAL_ID_TAG), JsonHelper::GetString(jData, ONLINE_ID_TAG), false};
    platform::Preferences::SetText(LOCAL_ID_TAG, m_dataInfo.m_localId);
    platform::Preferences::SetText(ONLINE_ID_TAG, m_dataInfo.m_onlineId);
}

void OnlinePlayerProfile::SigninAnonymous() {
    platform::WebForm form;
    form.AddField(LOCAL_ID_TAG, m_dataInfo.m_localId);
    form.AddField(ONLINE_ID_TAG, m_dataInfo.m_onlineId);
    const auto takeReply = [this](const std::string& error, const std::string& text) {
        // A failed call, or a reply without success, leaves the present ids as they are.
        if (!error.empty()) return;
        const JsonValue reply = JsonValue::Parse(text).AsObject();
        if (JsonHelper::GetBool(reply, "success")) LoadOnline(reply["data"]);
    };
    GameServerAPI::Instance()->PostAPI("signinAnonymous", form, {this, takeReply});
}
