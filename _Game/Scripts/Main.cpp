#include "_Game/Scripts/Main.h"

#include "Platform/Canvas/ScreenContents.h"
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

Routine Main::LoadAsyncScene(std::string sceneName, Ref<LoadingLayer> loadingLayer, Handler<> cb) {
    // A scene loads in one piece between two frames, so there is no progress between none and all.
    if (loadingLayer) loadingLayer->UpdateProcessStep(0);
    // Its first frame comes whole and on time: until its pictures are at hand, the scene that stands goes on showing,
    // for a moment at most, so that a slow machine gets there too. The pictures are decoded in the time of the
    // machine, whatever clock the game runs on.
    const platform::SceneAhead ahead(sceneName);
    const auto giveUpAt = std::chrono::steady_clock::now() + pictureWait;
    while (!ahead.IsReady() && std::chrono::steady_clock::now() < giveUpAt) co_await NextFrame();
    co_await platform::Scene::Load(sceneName);
    if (loadingLayer) loadingLayer->Object().Destroy();
    cb();
}
