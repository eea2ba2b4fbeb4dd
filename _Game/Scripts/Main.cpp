#include "_Game/Scripts/Main.h"

#include "Platform/Scene/Scene.h"
#include "_Game/Scripts/CommonPopup/LoadingLayer.h"
#include "_Game/Scripts/Helper/UIHelper.h"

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
    co_await platform::Scene::Load(sceneName);
    if (loadingLayer) loadingLayer->Object().Destroy();
    cb();
}
