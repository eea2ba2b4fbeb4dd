#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/UI/Helper/Elements.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace platform {
class ActionButton;
}

namespace kessor {

class Feature;
class UnlockContentDetail;

/// Shows whether a feature is still locked. `uiNode` must not be this object or an ancestor, since hiding that would
/// end the watching.
class UIFeatureInfo : public Component {
public:
    Ref<SceneObject> uiNode;
    Ref<SceneObject> lockNode;
    std::vector<Ref<platform::ActionButton>> buttons;
    FeatureId featureId = 0;
    bool hideOnLocked = true;
    Ref<platform::Text> lockDescriptionText;

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    virtual void OnFeatureUpdated();

    std::shared_ptr<Feature> feature;
};

} // namespace kessor

/// One thing that can be unlocked: its name, and its own template or else its icon.
class UIUnlockContent final : public kessor::BaseUIData<const kessor::UnlockContentDetail*> {
public:
    Ref<platform::Text> nameText;
    Ref<platform::Image> icon;
    Ref<SceneObject> prefabContainer;

    void SetData(const kessor::UnlockContentDetail* const& unlockContentDetail) override;
    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> uiPrefab;
};

/// A row of them, copied from its first child.
class UIUnlockContents final : public Component {
public:
    void SetData(std::vector<const kessor::UnlockContentDetail*> unlockContentDetails) {
        listContainer.SetList(Object(), std::move(unlockContentDetails));
    }

    std::vector<Ref<UIUnlockContent>> UnlockContents() const {
        return Object().FindAllInChildren<UIUnlockContent>(platform::Inactive::Include);
    }

private:
    kessor::UIListContainer<const kessor::UnlockContentDetail*, UIUnlockContent> listContainer;
};
