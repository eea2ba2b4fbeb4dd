#pragma once

#include "_Core/Scripts/UI/Helper/BaseUIData.h"

#include <functional>
#include <memory>
#include <vector>

namespace kessor {

/// What the two list containers share: one view for each element below a parent. Views are reused, missing ones are
/// copied from a template, and those left over are hidden or destroyed, so a screen may set its list on every change.
template <class T, class UI>
class ListMirror {
public:
    using Elements = std::shared_ptr<const std::vector<T>>;
    using OnUpdated = std::function<void(UI&)>;
    using OnUpdate = std::function<void(const T&, UI&, int)>;

    virtual ~ListMirror() = default;

    /// The last list that was set. One given as a shared_ptr shows its owner's later changes.
    const std::vector<T>& List() const { return *list_; }

    /// In element order, followed by the surplus views.
    std::vector<Ref<UI>> UIList;
    bool destroyRedundant = false;
    /// Every call makes all views anew, so that each element can have a template of its own.
    bool replacePrefab = false;

protected:
    explicit ListMirror(bool firstViewIsTemplate) : firstViewIsTemplate_(firstViewIsTemplate) {}

    virtual Ref<UI> GetPrefab(const T& /*element*/, int /*index*/) { return DefaultTemplate(); }

    void Mirror(const Ref<SceneObject>& container, const Elements& list, const OnUpdated& onUpdated) {
        const unsigned call = ++calls_;
        UIList.clear();
        if (!container || container->IsDoomed()) return;
        FindViews(*container, platform::Inactive::Include);
        if (replacePrefab && firstViewIsTemplate_ && !keptTemplate_ && !UIList.empty()) {
            keptTemplate_ = platform::InstantiateInactive(UIList[0]->Object(), container)->template Get<UI>();
        }
        list_ = list;
        for (std::size_t i = 0; call == calls_ && i < list->size(); ++i) {
            const T element = (*list)[i];
            const Ref<UI> view = replacePrefab || i >= UIList.size()
                                     ? PutNewView(GetPrefab(element, static_cast<int>(i)), container, i)
                                     : UIList[i];
            if (call == calls_) view->Object().SetActive(true);
            if (call == calls_) view->SetData(element);
            if (call == calls_ && onUpdated) onUpdated(*view);
        }
        CheckRedundant(list->size(), call);
    }

    void MirrorByCallback(SceneObject& container, const std::vector<T>& list, const OnUpdate& onUpdate) {
        const unsigned call = ++calls_;
        if (container.IsDoomed()) return;
        std::erase_if(UIList, [](const Ref<UI>& view) { return !view || view->Object().IsDoomed(); });
        if (UIList.empty()) FindViews(container, platform::Inactive::Skip);
        for (std::size_t i = 0; call == calls_ && i < list.size(); ++i) {
            const Ref<UI> view = i < UIList.size() ? UIList[i] : PutNewView(DefaultTemplate(), container, i);
            view->Object().SetActive(true);
            if (call == calls_) onUpdate(list[i], *view, static_cast<int>(i));
        }
        CheckRedundant(list.size(), call);
    }

    virtual Ref<UI> DefaultTemplate() const { return keptTemplate_ || UIList.empty() ? keptTemplate_ : UIList[0]; }

private:
    void FindViews(const SceneObject& container, platform::Inactive inactive) {
        UIList = container.FindAllInChildren<UI>(inactive);
        std::erase_if(UIList,
                      [this](const Ref<UI>& view) { return view == keptTemplate_ || view->Object().IsDoomed(); });
    }

    /// The view is still asleep, so that it is listed before any of its hooks run.
    Ref<UI> PutNewView(const Ref<UI>& original, const Ref<SceneObject>& container, std::size_t index) {
        const Ref<UI> made = platform::InstantiateInactive(original->Object(), container)->template Get<UI>();
        if (index >= UIList.size()) {
            UIList.push_back(made);
        } else if (const Ref<UI> old = std::exchange(UIList[index], made)) {
            Discard(old->Object());
        }
        return made;
    }

    /// Hidden too, or it would be laid out and drawn once more before the frame ends.
    static void Discard(SceneObject& view) {
        view.Destroy();
        view.SetActive(false);
    }

    void CheckRedundant(std::size_t used, unsigned call) {
        for (std::size_t i = used; call == calls_ && i < UIList.size(); ++i) {
            if (destroyRedundant && (i > 0 || !firstViewIsTemplate_)) {
                Discard(UIList[i]->Object());
            } else {
                UIList[i]->Object().SetActive(false);
            }
        }
    }

    unsigned calls_ = 0; // a view's hooks may set a list again; that call finishes the work, and the outer one stops
    Elements list_ = std::make_shared<std::vector<T>>();
    Ref<UI> keptTemplate_; // a hidden copy of the original first view, since replacing destroys that
    bool firstViewIsTemplate_;
};

/// A list container that a screen holds as a field. The parent must hold one view, which is the template.
template <class T, class UI>
class UIListContainer : public ListMirror<T, UI> {
    using Base = ListMirror<T, UI>;

public:
    UIListContainer() : Base(true) {}

    void SetList(const Ref<SceneObject>& container, std::vector<T> list,
                 const typename Base::OnUpdated& onUpdated = {}) {
        this->Mirror(container, std::make_shared<const std::vector<T>>(std::move(list)), onUpdated);
    }
    void SetList(const Ref<SceneObject>& container, const std::convertible_to<typename Base::Elements> auto& list,
                 const typename Base::OnUpdated& onUpdated = {}) {
        this->Mirror(container, list, onUpdated);
    }
    /// The caller binds each view itself.
    void SetList(const Ref<SceneObject>& container, const std::vector<T>& list,
                 const typename Base::OnUpdate& onUpdate) {
        this->MirrorByCallback(*container, list, onUpdate);
    }
};

/// A list container that is a component, with a fixed parent and a template of its own.
template <class T, class UI>
class UIBaseListContainer : public Component, public ListMirror<T, UI> {
    using Base = ListMirror<T, UI>;

public:
    UIBaseListContainer() : Base(false) {}

    Ref<SceneObject> container;
    Ref<UI> prefab;

    void SetList(std::vector<T> list, const typename Base::OnUpdated& onUpdated = {}) {
        this->Mirror(container, std::make_shared<const std::vector<T>>(std::move(list)), onUpdated);
    }
    void SetList(const std::convertible_to<typename Base::Elements> auto& list,
                 const typename Base::OnUpdated& onUpdated = {}) {
        this->Mirror(container, list, onUpdated);
    }
    /// The caller binds each view itself.
    void SetList(const Ref<SceneObject>& parent, const std::vector<T>& list, const typename Base::OnUpdate& onUpdate) {
        this->MirrorByCallback(*parent, list, onUpdate);
    }

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("container", container);
        fields("prefab", prefab);
        fields("destroyRedundant", this->destroyRedundant);
        fields("replacePrefab", this->replacePrefab);
    }

private:
    Ref<UI> DefaultTemplate() const override { return prefab; }
};

} // namespace kessor
