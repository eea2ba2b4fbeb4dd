#pragma once

#include "_Core/Scripts/Engine.h"

/// A sample record with one field of each common kind.
struct TestClass {
    std::string myString;
    Ref<SceneObject> go;
    std::string go_id;
    Vec3 somePosition;
    Color color = Color::Clear();
    std::vector<int> myArray{2, 43, 12};
};
