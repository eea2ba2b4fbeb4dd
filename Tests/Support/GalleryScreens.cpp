/*
 * Defines small sample screens, a row and a list, and registers them by name. Describe exposes
 * their fields and operations; SampleOpener's operations call the static functions that show the
 * screens, and a message travels as a screen parameter until SetParams puts it in the text.
 */
#include "Tests/Support/GalleryScreens.h"

#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/UI/Base/BaseDrawer.h"
#include "_Core/Scripts/UI/Base/BasePopup.h"
#include "_Core/Scripts/UI/Base/BaseToast.h"
#include "_Core/Scripts/UI/Base/BaseTooltip.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace gallery {
namespace {

/// A screen whose one parameter is the text that it shows.
template <class Base>
class WithMessage : public Base {
public:
    void Describe(Fields& fields) override {
        // The base describes its own fields first; without this call they would be left out.
        Base::Describe(fields);
        fields.Required("message", message);
    }

private:
    void SetParams(const kessor::ScreenParams& params) override {
        // The cast needs exactly a std::string: a parameter stored as a character pointer would
        // throw, as would an empty list through at().
        message->SetText(std::any_cast<std::string>(params.at(0)));
    }

    Ref<platform::Text> message;
};

struct SamplePopup : WithMessage<kessor::BasePopup> {
    // The name passed here is the screen's, which differs from the type name registered below.
    static void Show(const std::string& text) { ShowWithParams("SampleNotice", {text}); }
};

struct SampleTooltip : WithMessage<kessor::BaseTooltip> {
    static void Show(SceneObject& target, const std::string& text) { ShowWithParams("SampleTooltip", target, {text}); }
};

struct SampleToast : kessor::BaseToast {
    // This function hides the base's Show, so the call has to name the base.
    static void Show() { BaseToast::Show("SampleToast"); }
};

struct SampleDrawer : kessor::BaseDrawer {
    static void Open() { BaseDrawer::Open("SampleDrawer"); }
};

struct SampleView : kessor::BaseView {};

/// Lets buttons open the screens above. A tooltip points at this component's object.
class SampleOpener : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Operation("ShowPopup", this, &SampleOpener::ShowPopup);
        fields.Operation("ShowTooltip", this, &SampleOpener::ShowTooltip);
        fields.Operation("ShowToast", &SampleToast::Show);
        fields.Operation("OpenDrawer", &SampleDrawer::Open);
    }

private:
    void ShowPopup(const std::string& text) { SamplePopup::Show(text); }
    void ShowTooltip(const std::string& text) { SampleTooltip::Show(Object(), text); }
};

class SampleRow : public kessor::BaseUIData<std::string> {
public:
    void SetData(const std::string& name) override { label->SetText(name); }
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("label", label);
    }

private:
    Ref<platform::Text> label;
};

/// A list of dragons that buttons lengthen and shorten.
class SampleList : public kessor::UIBaseListContainer<std::string, SampleRow> {
public:
    void Describe(Fields& fields) override {
        UIBaseListContainer::Describe(fields);
        fields.Operation("Add", this, &SampleList::Add);
    }

private:
    void WhenCreated() override { Add(3); }

    // Builds every name anew from the wanted length: with 3 rows, Add(2) gives Dragon 1 to Dragon
    // 5 and Add(-1) leaves the first two. The length is signed, so a count that takes it to zero
    // or below gives an empty list.
    void Add(int count) {
        std::vector<std::string> names;
        for (int i = 1; i <= std::ssize(List()) + count; ++i) names.push_back(fmt::format("Dragon {}", i));
        SetList(std::move(names));
    }
};

} // namespace

// The types sit in an unnamed namespace, so other source files cannot name them in code; these
// strings are their outside names, and changing one breaks whatever refers to it.
void RegisterScreenTypes() {
    namespace Types = platform::Types;
    Types::Register<SamplePopup>("gallery.SamplePopup");
    Types::Register<SampleTooltip>("gallery.SampleTooltip");
    Types::Register<SampleToast>("gallery.SampleToast");
    Types::Register<SampleDrawer>("gallery.SampleDrawer");
    Types::Register<SampleView>("gallery.SampleView");
    Types::Register<SampleOpener>("gallery.SampleOpener");
    Types::Register<SampleRow>("gallery.SampleRow");
    Types::Register<SampleList>("gallery.SampleList");
}

} // namespace gallery
