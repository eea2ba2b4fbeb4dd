#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform

/// The game's message box. Each message is an object of its own, which a press on either button destroys.
class CommonPopup final : public Component {
public:
    /// Callbacks name their owner: `{this, &Gameplay::ShowMotherDragon}` or `{this, [this] { ... }}`.
    void ShowOkPopup(std::string_view header, std::string_view msg, Handler<> okCB = {});
    void ShowOkCancelPopup(std::string_view header, std::string_view msg, Handler<> okCB = {}, Handler<> cancelCB = {});
    void ResizeHeight(float h);
    /// Shows the oldest notice waiting, alone, and leaves the rest waiting. Gives none when none waited.
    static Ref<CommonPopup> ShowNextNotice(SceneObject& parent);

    void Describe(Fields& fields) override;

private:
    void Offer(platform::Button& button, Handler<> callback);

    Ref<platform::Image> m_bgImage;
    Ref<platform::Text> m_headerText;
    Ref<platform::Text> m_msgText;
    Ref<platform::Button> m_okButton;
    Ref<platform::Button> m_cancelButton;
    /// Held while this message shows a notice, so that the notice counts as shown until the message closes.
    std::shared_ptr<const void> m_notice;
};
