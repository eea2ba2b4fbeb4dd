#pragma once

#include "_Core/Scripts/UI/Helper/BaseUIData.h"

#include <functional>
#include <vector>

namespace kessor {

/// Mirrors a list into one view per element below a parent, whose first view is the template for the others.
template <class T, class UI>
class UIListContainer {
public:
    virtual ~UIListContainer() = default;

    void SetList(const Ref<SceneObject>& container, std::vector<T> list,
                 const std::function<void(UI&)>& onUpdated = {}) {
        UIList.clear();
        if (!container) return;
        UIList = container->FindAllInChildren<UI>(platform::Inactive::Include);
        std::erase_if(UIList, [&](const Ref<UI>& view) { return view == template_ || view->Object().IsDoomed(); });
        if (replacePrefab && !template_ && !UIList.empty()) {
            UIList[0]->Object().SetActive(false);
            template_ = Instantiate(UIList[0], container);
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i >= UIList.size() || replacePrefab) {
                const Ref<UI> made = Instantiate(GetPrefab(list[i], static_cast<int>(i)), container);
                if (i >= UIList.size()) UIList.resize(i + 1);
                if (const Ref<UI> old = std::exchange(UIList[i], made)) old->Object().Destroy();
            }
            const Ref<UI> view = UIList[i];
            view->Object().SetActive(true);
            view->SetData(list[i]);
            if (onUpdated) onUpdated(*view);
        }
        for (std::size_t i = list.size(); i < UIList.size(); ++i) {
            if (destroyRedundant && i > 0) {
                UIList[i]->Object().Destroy();
            } else {
                UIList[i]->Object().SetActive(false);
            }
        }
    }

    /// In element order, followed by the surplus views.
    std::vector<Ref<UI>> UIList;
    bool destroyRedundant = false;
    /// Every call makes all views anew, so that each element can have a template of its own.
    bool replacePrefab = false;

protected:
    virtual Ref<UI> GetPrefab(const T& /*element*/, int /*index*/) {
        return template_ || UIList.empty() ? template_ : UIList[0];
    }

private:
    Ref<UI> template_; // with replacePrefab, a hidden copy of the original first view
};

} // namespace kessor
