/*
 * Turns a class name into a template path, loads that template and puts an active copy of it under
 * the given parent, at scale 1 and anchored position zero.
 */
#include "_Game/Scripts/Helper/UIHelper.h"

#include "_Game/Scripts/Helper/LastingService.h"

Ref<UIHelper> UIHelper::Instance() {
    if (!*s_instance) *s_instance = CreateLastingService<UIHelper>("UIHelper");
    return *s_instance;
}

Ref<SceneObject> UIHelper::Template(std::string_view className) {
    const std::string path = fmt::format("prefabs/{}", className);
    const auto original = platform::LoadTemplate(path);
    // Throwing here names the missing path before Build can instantiate an empty reference.
    if (!original) throw platform::ContentError("No such template: " + path);
    return original;
}

Ref<SceneObject> UIHelper::Build(std::string_view className, const Ref<SceneObject>& parentHolder) {
    const auto original = Template(className);
    const auto screen = Instantiate(original, parentHolder);
    screen->SetActive(true);
    screen->SetLocalScale(1);
    screen->Rectangle()->SetAnchoredPosition(Vec2(0));
    return screen;
}
