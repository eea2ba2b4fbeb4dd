#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {

/// Base of a view that shows one element of a list.
template <class T>
class BaseUIData : public Component {
public:
    virtual void SetData(const T& element) = 0;
};

} // namespace kessor
