#pragma once

#include "_Core/Scripts/Engine.h"

#include <chrono>

class LoadingLayer;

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
    static inline AppStatic<Ref<Main>> s_instance;
};
