/*
 * Registers the toast's row component under the name "UIToastContent".
 */
#include "_Core/Scripts/UI/Base/ScreenBaseTypes.h"

#include "_Core/Scripts/UI/Base/BaseToast.h"

namespace kessor {

void RegisterScreenBaseTypes() {
    platform::Types::Register<UIToastContent>("UIToastContent");
}

} // namespace kessor
