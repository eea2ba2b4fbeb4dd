/*
 * Registers RectTransform as a named type, and the loaders of Asset and Template as resource
 * kinds.
 */
#include "Platform/Scene/SceneTypes.h"

#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/Template.h"

namespace platform {

void RegisterSceneTypes() {
    Types::Register<RectTransform>("RectTransform");
    Resources::RegisterKind(&Resources::LoaderOf<Asset>);
    Resources::RegisterKind(&Resources::LoaderOf<Template>);
}

} // namespace platform
