#include "_Game/Scripts/Main.h"

#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Scene/Scene.h"
#include "_Game/Scripts/CommonPopup/LoadingLayer.h"
#include "_Game/Scripts/Helper/UIHelper.h"

#include <chrono>

Ref<Main> Main::Instance() {
    if (!*s_instance) {
        *s_instance = UIHelper::Instance()->New<Main>();
        (*s_instance)->Object().SetName("Main");
        (*s_instance)->Object().KeepAcrossScenes();
    }
    return *s_instance;
}

void Main::LoadScene(std::string sceneName, Handler<> cb) {
    StartRoutine(LoadAsyncScene(std::move(sceneName), {}, std::move(cb)));
}

void Main::LetGoOf(std::vector<std::shared_ptr<platform::Sprite>> pictures) {
    auto* renderer = platform::FindService<platform::Renderer>();
    if (!renderer) return;
    // What the new scene and the objects that outlive scenes show stays, whatever the old one showed.
    for (const Ref<SceneObject>& object : platform::Scene::TopLevel()) {
        if (!object) continue;
        for (const auto& kept : platform::PicturesIn(*object)) std::erase(pictures, kept);
    }
    renderer->Release(pictures);
}

Routine Main::LoadAsyncScene(std::string sceneName, Ref<LoadingLayer> loadingLayer, Handler<> cb) {
    // A scene loads in one piece between two frames, so there is no progress between none and all.
    if (loadingLayer) loadingLayer->UpdateProcessStep(0);
    // Its first frame comes whole and on time: until its pictures are at hand, the scene that stands goes on showing,
    // for a moment at most, so that a slow machine gets there too. The pictures are decoded in the time of the
    // machine, whatever clock the game runs on.
    const platform::SceneAhead ahead(sceneName);
    const auto giveUpAt = std::chrono::steady_clock::now() + pictureWait;
    while (!ahead.IsReady() && std::chrono::steady_clock::now() < giveUpAt) co_await NextFrame();
    std::vector<std::shared_ptr<platform::Sprite>> leaving;
    for (const Ref<SceneObject>& object : platform::Scene::TopLevel()) {
        if (object) std::ranges::move(platform::PicturesIn(*object), std::back_inserter(leaving));
    }
    co_await platform::Scene::Load(sceneName);
    LetGoOf(std::move(leaving));
    if (loadingLayer) loadingLayer->Object().Destroy();
    cb();
}
