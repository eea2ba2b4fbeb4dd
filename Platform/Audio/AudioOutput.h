#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class AudioClip;

/// One playing of a clip, as the output should sound it now.
struct Voice {
    /// Never reused within a run.
    std::uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// The loudspeaker, provided by the host as a service. Sounds start and end on the application's clock whether or not
/// there is one, so the program behaves the same when it runs silent.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Called once a frame with all that plays: a new id starts, and one that is no longer listed stops.
    virtual void Present(std::span<const Voice> voices) = 0;
};

} // namespace platform
