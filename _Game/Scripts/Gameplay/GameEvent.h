#pragma once

#include "_Core/Scripts/Engine.h"

class BoxObject;
class PetObject;

/// How the objects of the field report touches to the controller. Each slot holds one handler, and setting it replaces
/// the last.
struct GameEvent {
    static inline AppStatic<Handler<PetObject&>> onTouchPet;
    static inline AppStatic<Handler<PetObject&>> onBeginDragPet;
    /// Nothing raises it.
    static inline AppStatic<Handler<PetObject&>> onDragPet;
    static inline AppStatic<Handler<PetObject&>> onEndDragPet;
    static inline AppStatic<Handler<BoxObject&>> onTouchBox;
};
