/*
 * Collects the scopes on and above an object and applies them in turn to one Surroundings. Each
 * chain caches its list and rebuilds it once the shared version has moved on, which enabling a
 * scope brings about. Disabling needs no rebuild, since Resolve checks every scope as it goes.
 */
#include "Platform/Canvas/CanvasScope.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/KnownCast.h"
#include "Platform/Scene/SceneObject.h"

namespace platform {
namespace {

struct ScopeVersion {
    // Starts above 0, the value of a new or forgotten chain, so that such a chain always searches
    // first.
    std::uint64_t value = 1;
};

/// Grows whenever a scope may have appeared that the chains below it have not seen.
AppStatic<ScopeVersion> scopeVersion;

} // namespace

void CanvasScope::WhenEnabled() {
    ++scopeVersion->value;
}

Surroundings ScopeChain::Resolve(const SceneObject& object) {
    if (version_ != scopeVersion->value) {
        version_ = scopeVersion->value;
        scopes_.clear();
        for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
            for (const auto& component : above->Components()) {
                if (auto* scope = KnownCast<CanvasScope>(component.get())) scopes_.emplace_back(scope);
            }
        }
    }

    Surroundings surroundings;
    for (const Ref<CanvasScope>& scope : scopes_) {
        if (!scope) continue;
        if (scope->IsEnabled()) {
            scope->Affect(surroundings);
        } else if (scope.As<Canvas>()) {
            surroundings.hidden = true;
        }
    }
    return surroundings;
}

} // namespace platform
