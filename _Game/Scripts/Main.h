#pragma once

#include "_Core/Scripts/Engine.h"

class LoadingLayer;

/// Loads scenes. It is built on first use and outlives them, so its routines see a load through.
class Main final : public Component {
public:
    static Ref<Main> Instance();

    void LoadScene(std::string sceneName, Handler<> cb = {});
    /// The loading layer, if any, shows the progress and is destroyed at the end.
    Routine LoadAsyncScene(std::string sceneName, Ref<LoadingLayer> loadingLayer, Handler<> cb);

private:
    static inline AppStatic<Ref<Main>> s_instance;
};
