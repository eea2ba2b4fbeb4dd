#pragma once

#include "Platform/Core/Task.h"
#include "Tests/Support/Fixtures.h"

/// An engine whose local services can be waited for.
class ServiceTest : public EngineTest {
protected:
    /// The task's result, which must not be there yet and must come in the next frame.
    template <class T>
    T Answer(platform::Task<T> task) {
        EXPECT_FALSE(task.IsDone()) << "answered inside the call";
        RunFrames();
        return task.Result();
    }

    template <class T>
    std::string FailureOf(platform::Task<T> task) {
        return ErrorOf([&] { Answer(task); });
    }
};
