#pragma once

namespace kessor {

/// Something that the player did: the id of an action definition and up to three arguments, -1 where there is none.
struct ActionData {
    constexpr explicit ActionData(int id, int arg1 = -1, int arg2 = -1, int arg3 = -1)
        : id(id), arg1(arg1), arg2(arg2), arg3(arg3) {}

    bool operator==(const ActionData&) const = default;

    int id;
    int arg1;
    int arg2;
    int arg3;
};

} // namespace kessor
