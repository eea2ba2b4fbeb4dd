#pragma once

#include "Platform/Net/WebRequest.h"
#include "_Core/Scripts/Engine.h"

/// A small client of the game server: it takes the first root address that answers a ping, and posts forms to it.
/// This game never calls Init.
class GameServerAPI : public Component {
public:
    /// Takes an error text and a reply text, of which the error is empty on success.
    using Callback = Handler<const std::string&, const std::string&>;

    static Ref<GameServerAPI> Instance();

    void Init();
    void PostAPI(const std::string& link, const platform::WebForm& form, const Callback& cb);

    Routine TestConnection(int idx);
    Routine IPostAPI(std::string url, platform::WebForm form, Callback cb);

private:
    static inline AppStatic<Ref<GameServerAPI>> s_instance;

    bool m_initialized = false;
    std::string m_baseAddress;
    int m_testedCount = 0;
};
