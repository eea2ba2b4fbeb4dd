#pragma once

#include "_Core/Scripts/Engine.h"

#include <chrono>
#include <memory>
#include <vector>

class LoadingLayer;

namespace platform {
class Sprite;
}

/// Loads scenes. It is built on first use and outlives them, so its routines see a load through.
class Main final : public Component {
public:
    static Ref<Main> Instance();

    void LoadScene(std::string sceneName, Handler<> cb = {});
    /// The loading layer, if any, shows the progress and is destroyed at the end. The scene is built, and the pictures
    /// of its first frame read, while the frames go on showing the scene that stands.
    Routine LoadAsyncScene(std::string sceneName, Ref<LoadingLayer> loadingLayer, Handler<> cb);

    /// The longest that a load waits for the pictures of its scene's first frame. Past it the scene loads, and its
    /// first frames wait for what is still on its way.
    static constexpr std::chrono::seconds pictureWait{2};

private:
    /// A scene that has gone takes its large pictures with it at once, rather than once they have long been unused:
    /// the title never comes back once play has begun. Those that the new scene shows stay.
    static void LetGoOf(std::vector<std::shared_ptr<platform::Sprite>> pictures);

    static inline AppStatic<Ref<Main>> s_instance;
};
