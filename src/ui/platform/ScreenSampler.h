// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <functional>

class QWidget;

namespace kolvi {

inline constexpr int ScreenSampleSize = 9;

// Why the screen cannot be read in this session.
enum class ScreenUnreadable {
    NoSessionBus,   // a Wayland session without a D-Bus session bus
    NoPortal,       // no desktop portal answers on the session bus
    NoColorPicking, // the portal does not offer picking a colour
};

// What reading the screen gave.
struct ScreenSample {
    enum class Outcome {
        Sampled,    // pixels holds the colours
        Cancelled,  // the user or the desktop ended the picking: keep the colour
        Unreadable, // this session's screen cannot be read at all (see reason)
    };
    Outcome outcome = Outcome::Cancelled;
    // The 9 x 9 pixels around the point, the point's pixel at (4, 4). Parts
    // beyond the screen's edge are black, so the centre is exact in corners.
    // A back end that learns one colour only fills all 81 with it.
    QImage pixels;
    ScreenUnreadable reason = ScreenUnreadable::NoPortal;
};

// Reading the screen's pixels.
class ScreenSampler {
  public:
    using Done = std::function<void(const ScreenSample&)>;
    virtual ~ScreenSampler() = default;
    // Reads the pixels around the mouse pointer, or lets the user pick a point
    // where the pointer's surroundings cannot be read. `done` runs once, on the
    // GUI thread, now or later; `window` is the window that asks (may be null).
    // A sample asked for while one is still running is ignored.
    virtual void SampleAroundCursor(QWidget* window, Done done) = 0;
};

} // namespace kolvi
