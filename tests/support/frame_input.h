// Input for a test that drives a runtime frame by frame: every event is
// posted and then one frame runs (a tap is a press, a frame, a release, a
// frame). A fixture derives from FrameInput and names the runtime it drives.
#pragma once

#include <string>

#include "platform/entity.h"
#include "platform/runtime.h"

namespace purlo::testsupport {

class FrameInput {
  public:
    virtual ~FrameInput() = default;

    void frames(int n) {
        for (int i = 0; i < n; ++i) driven().step();
    }
    void seconds(double s) { frames(static_cast<int>(s * kFps)); }
    void press(double x, double y) { send({InputType::Press, x, y}); }
    void move(double x, double y) { send({InputType::Move, x, y}); }
    void release(double x, double y) { send({InputType::Release, x, y}); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // A tap at the entity's position.
    void tap(const Entity& e) { tap(e.x, e.y); }
    // Press, `steps` moves of one frame each, release.
    void drag(double x0, double y0, double x1, double y1, int steps = 8) {
        press(x0, y0);
        for (int i = 1; i <= steps; ++i)
            move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        release(x1, y1);
    }
    void back() { send({InputType::Back}); }
    // An advertising event from `network`, then one frame.
    void adEvent(AdEventType t, const std::string& network = "main") {
        driven().postAdEvent({t, network, ""});
        driven().step();
    }

  protected:
    virtual Runtime& driven() = 0;

  private:
    void send(const InputEvent& e) {
        driven().post(e);
        driven().step();
    }
};

}  // namespace purlo::testsupport
