#pragma once

#include <string>

namespace platform {

/// The text clipboard. This one is private to the run; a window host provides the desktop's in its place.
class SystemClipboard {
public:
    static SystemClipboard& Current();
    virtual ~SystemClipboard() = default;

    virtual std::string Text() const { return text_; }
    virtual void SetText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};

} // namespace platform
