#pragma once

#include "Platform/Core/Service.h"

#include <string>
#include <vector>

namespace platform {

/// The page that hosts a web build. It answers, if at all, with messages to a named scene object. Everywhere else
/// there is no page, and calls have no effect.
class WebHost {
public:
    virtual ~WebHost() = default;

    /// Calls one of the page's script functions, such as "LoadBannerJS".
    virtual void CallScript(const std::string& function, const std::vector<std::string>& arguments) = 0;
};

} // namespace platform
