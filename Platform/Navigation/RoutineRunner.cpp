/*
 * Runs routines on a single object that is kept across scenes, made at the first call and again
 * whenever its Ref is found empty.
 */
#include "Platform/Navigation/RoutineRunner.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Scene/SceneObject.h"

namespace platform {
namespace {

AppStatic<Ref<Component>> runner;

} // namespace

RoutineHandle StartGlobalRoutine(Routine routine) {
    if (!*runner) {
        const auto object = SceneObject::Create("Routine Runner");
        object->KeepAcrossScenes();
        *runner = object->Add<Component>();
    }
    return (*runner)->StartRoutine(std::move(routine));
}

} // namespace platform
