#pragma once

#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace platform {
class ActionButton;
} // namespace platform

namespace kessor {

class LuckyBox;
class LuckyBoxes;
class UICountDownTime;
class UIPrice;
class UIRewardDetail;

/// One box of the board: closed, or open with the prize that it held.
class UILuckyBox : public BaseUIData<std::shared_ptr<LuckyBox>> {
public:
    Ref<platform::ActionButton> openButton;
    Ref<UIRewardDetail> reward;
    Ref<SceneObject> closeNode;
    Ref<SceneObject> openedNode;
    Handler<UILuckyBox&> onBoxClicked;

    const std::shared_ptr<kessor::LuckyBox>& LuckyBox() const { return box_; }
    void SetData(const std::shared_ptr<kessor::LuckyBox>& box) override;
    virtual void UpdateBoxOpened() { SetData(box_); }

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    std::shared_ptr<kessor::LuckyBox> box_;
};

/// The board of lucky boxes. Each costs the same, and holds one of the prizes not drawn yet.
class UILuckyBoxesController : public Component {
public:
    Ref<SceneObject> boxContainer;
    Ref<UIPrice> price;
    Ref<UICountDownTime> countDownTime;

    /// Binds the screen to the player's current board.
    void UpdateBoxDetails();
    virtual void OnBoxClicked(UILuckyBox& view);

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void WhenEnabled() override;

private:
    std::shared_ptr<LuckyBoxes> luckyBoxes;
    bool initialized = false;
    UIListContainer<std::shared_ptr<LuckyBox>, UILuckyBox> listContainer;
};

} // namespace kessor
