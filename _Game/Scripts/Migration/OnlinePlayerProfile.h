#pragma once

#include "_Core/Scripts/Engine.h"

/// The player's ids at the game server, and the anonymous sign-in that fetches them.
class OnlinePlayerProfile : public Component {
public:
    /// Both the preference keys and the field names on the wire.
    static constexpr auto LOCAL_ID_TAG = "localId";
    static constexpr auto ONLINE_ID_TAG = "onlineId";

    struct DataInfo {
        std::string m_localId;
        std::string m_onlineId;
        /// No answer of the server has been taken yet.
        bool m_bEmpty = true;
    };

    static Ref<OnlinePlayerProfile> Instance();

    const DataInfo& dataInfo() const { return m_dataInfo; }

    void LoadLocal();
    void LoadOnline(const JsonValue& jData);
    void SigninAnonymous();

private:
    static inline AppStatic<Ref<OnlinePlayerProfile>> s_instance;

    DataInfo m_dataInfo;
};
