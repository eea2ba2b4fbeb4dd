#pragma once

#include "Tests/Support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The whole program, not yet started: adjust `setup`, then call Start. The test fails on any logged error that it
/// has not taken with TakeErrors. Set KESSOR_LOG=1 to watch the log.
class ProgramTest : public testing::Test, public Harness {
protected:
    void TearDown() override;
};

/// A running engine with every class and service but no scene. A subclass may adjust `setup` in its constructor.
class EngineTest : public ProgramTest {
protected:
    EngineTest() { setup.firstScene.clear(); }
    void SetUp() override { Start(); }
};

/// The message of the error that a call raises, or "no error".
template <class Failure = std::exception, class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const Failure& error) {
        return error.what();
    }
    return "no error";
}
