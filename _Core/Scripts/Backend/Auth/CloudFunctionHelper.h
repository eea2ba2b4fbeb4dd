#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

/// Hands an Apple authorisation code to the server. Neither task ever fails.
class CloudFunctionHelper {
public:
    /// Empty unless the server gave one. Never log it.
    static Task<std::string> GetRefreshToken(std::string authorizationCode);
    static Task<bool> RevokeToken(std::string authorizationCode);
};
