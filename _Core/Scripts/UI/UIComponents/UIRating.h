#pragma once

#include "_Core/Scripts/Engine.h"

#include <vector>

namespace platform {
class ActionButton;
}

namespace kessor {

/// One star of a UIRating, chosen with the ActionButton on its object.
class UIRatingStar : public Component {
public:
    void Describe(Fields& fields) override;

    int star = 0;
    /// Shown while the star is lit.
    Ref<SceneObject> starNode;
    Event<int> OnClick;

protected:
    void FirstFrame() override;
};

/// Asks for a star rating, and sends a player who gives more than `openStoreStar` to the store's review page.
class UIRating : public Component {
public:
    void OnStartSelect(int star);
    void DoRate();

    void Describe(Fields& fields) override;

    SceneEvent<int> onRated;

protected:
    void FirstFrame() override;

private:
    int initStar = 4;
    int openStoreStar = 4;
    std::vector<Ref<UIRatingStar>> stars;
    Ref<platform::ActionButton> ratingButton;

    int currentRating = 0;
};

} // namespace kessor
