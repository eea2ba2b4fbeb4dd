#pragma once

#include "_Core/Scripts/Engine.h"

/// Builds the game's screens, each from the template "prefabs/" + the registered name of its class.
class UIHelper final : public Component {
public:
    static Ref<UIHelper> Instance();

    /// The new screen is active and the last child of its parent, so it covers its siblings.
    template <std::derived_from<Component> T>
    Ref<T> New(const Ref<SceneObject>& parentHolder = {}) const {
        return Build(platform::Types::NameOf(typeid(T)), parentHolder)->template Get<T>();
    }

    /// The screen that a field holds, built first if the field is empty or its screen has been destroyed.
    template <std::derived_from<Component> T>
    const Ref<T>& Ensure(Ref<T>& screen, const Ref<SceneObject>& parentHolder) const {
        if (!screen || screen->Object().IsDoomed()) screen = New<T>(parentHolder);
        return screen;
    }

    /// The first `count` children of a list, active and copied from the sample as needed. The rest are switched off.
    template <std::derived_from<Component> T>
    static std::vector<Ref<T>> FillList(const Ref<SceneObject>& holder, const Ref<T>& sample, int count) {
        while (holder->ChildCount() < count) Instantiate(sample, holder);
        std::vector<Ref<T>> entries;
        for (int i = 0; i < holder->ChildCount(); ++i) {
            holder->Child(i).SetActive(i < count);
            if (i < count) entries.push_back(holder->Child(i).Get<T>());
        }
        return entries;
    }

    /// The template of a screen, read now if it has not been, asleep and shared by every screen built from it.
    template <std::derived_from<Component> T>
    static Ref<SceneObject> TemplateOf() {
        return Template(platform::Types::NameOf(typeid(T)));
    }

private:
    static Ref<SceneObject> Template(std::string_view className);
    static Ref<SceneObject> Build(std::string_view className, const Ref<SceneObject>& parentHolder);

    static inline AppStatic<Ref<UIHelper>> s_instance;
};
