#pragma once

#include "_Core/Scripts/Engine.h"

/// The gem shop. It lists the store's packs when it is shown, and is destroyed when it closes.
class ShopPopup final : public Component {
public:
    void Show();
    void Hide();

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> m_holder;
    /// A place in the layout for a native ad. Nothing fills it.
    Ref<SceneObject> AdsAdmobNative;
};
