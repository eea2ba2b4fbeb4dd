/*
 * Registers the camera and sprite renderer components under their names, and the loaders that let
 * Resources handle sprites and fonts.
 */
#include "Platform/Graphics/GraphicsTypes.h"

#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/SpriteRenderer.h"

namespace platform {

void RegisterGraphicsTypes() {
    Types::Register<Camera>("Camera");
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Resources::RegisterKind(&Resources::LoaderOf<Sprite>);
    Resources::RegisterKind(&Resources::LoaderOf<Font>);
}

} // namespace platform
