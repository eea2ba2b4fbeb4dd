#pragma once

#include "_Core/Scripts/Leaderboard/IGP/IGPGameInfo.h"

namespace platform {
class ActionButton;
class Button;
class Image;
class Text;
class Texture;
} // namespace platform

namespace kessor {

/// A rating as a row of partly filled stars.
class UIGameRankPoint : public Component {
public:
    std::vector<Ref<platform::Image>> stars;

    void SetValue(float value);

    /// For authoring tools: without stars, it takes every image below it and makes each fill from the left.
    void Reset();
    void Describe(Fields& fields) override;
};

/// The card of one promoted game, with buttons to its store page and its privacy policy.
class UIGameSelectionInfo : public Component {
public:
    Ref<platform::Text> nameText;
    Ref<platform::Text> storeText;
    Ref<platform::Image> gameIcon;
    Ref<platform::Image> gameImage;
    Ref<platform::ActionButton> openButton;
    Ref<platform::Button> policyButton;
    Ref<UIGameRankPoint> rankPoint;
    Ref<SceneObject> androidNode;
    Ref<SceneObject> iOSNode;

    void SetData(std::shared_ptr<IGPGameInfo> game);
    void OnClick();
    /// The link comes from the service, so only a web address is opened.
    void OnPolicy();
    /// A picture is dropped if the card shows another game when it arrives.
    void UpdateGameImage(const std::shared_ptr<IGPGameInfo>& game);
    void UpdateGameIcon(const std::shared_ptr<IGPGameInfo>& game);

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    Task<> ShowPicture(Ref<platform::Image> image, std::shared_ptr<IGPGameInfo> game,
                       Task<std::shared_ptr<platform::Texture>> load);

    std::shared_ptr<IGPGameInfo> gameInfo;
};

/// Two different games of the catalogue, drawn anew at each activation. Both cards are hidden while the catalogue is
/// on its way, or holds fewer than two.
class UIGameSelection : public Component {
public:
    Ref<UIGameSelectionInfo> game1;
    Ref<UIGameSelectionInfo> game2;

    void UpdateUI();
    void OnFetchDone();

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { StopListening(); }

private:
    void StopListening();
    void ShowCards(bool shown);

    bool fechtDoneListenning = false;
};

} // namespace kessor
