/*
 * Registers the canvas types, each under a string equal to its class name.
 */
#include "Platform/Canvas/CanvasTypes.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Canvas/CellScroller.h"
#include "Platform/Canvas/Collider.h"
#include "Platform/Canvas/Dropdown.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Layout.h"
#include "Platform/Canvas/Pager.h"
#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Canvas/TextField.h"
#include "Platform/Canvas/Toggle.h"

namespace platform {

// The strings are independent of the C++ identifiers, so renaming a class does not change the name
// it is registered under. A new type needs its header included above as well as a line here.
// CanvasScope is absent because its Affect is pure, so no object of exactly that class can exist.
// Selectable and CellView are registered in their own right, although other classes derive from
// them.
void RegisterCanvasTypes() {
    Types::Register<Canvas>("Canvas");
    Types::Register<CanvasGroup>("CanvasGroup");
    Types::Register<Clip>("Clip");
    Types::Register<Image>("Image");
    Types::Register<SpriteSet>("SpriteSet");
    Types::Register<Text>("Text");
    Types::Register<LayoutElement>("LayoutElement");
    Types::Register<SizeFitter>("SizeFitter");
    Types::Register<HorizontalLayout>("HorizontalLayout");
    Types::Register<VerticalLayout>("VerticalLayout");
    Types::Register<GridLayout>("GridLayout");
    Types::Register<PointerTrigger>("PointerTrigger");
    Types::Register<BoxCollider2D>("BoxCollider2D");
    Types::Register<BoxCollider>("BoxCollider");
    Types::Register<Selectable>("Selectable");
    Types::Register<Button>("Button");
    Types::Register<Toggle>("Toggle");
    Types::Register<TextField>("TextField");
    Types::Register<Dropdown>("Dropdown");
    Types::Register<ScrollView>("ScrollView");
    Types::Register<Pager>("Pager");
    Types::Register<CellScroller>("CellScroller");
    Types::Register<CellView>("CellView");
}

} // namespace platform
