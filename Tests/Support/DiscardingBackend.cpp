/*
 * Sets the display before the renderer is made, then provides that renderer as the service; the
 * caller shares ownership and can go on adjusting it.
 */
#include "Tests/Support/DiscardingBackend.h"

#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"

#include <chrono>

std::shared_ptr<platform::Renderer> ProvideImpatientRenderer(platform::Backend& backend, platform::Resolution display) {
    platform::Screen::SetDisplay({display});
    auto renderer = std::make_shared<platform::Renderer>(backend);
    renderer->SetDecodeWait(std::chrono::microseconds(0));
    platform::Provide<platform::Renderer>(renderer);
    return renderer;
}
