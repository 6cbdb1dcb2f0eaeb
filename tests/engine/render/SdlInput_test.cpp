// SDL events scripted into the queue reach components through Input in the frame after they
// were pushed: keys by name, mouse buttons and position, wheel, touches, and quit requests.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/support/RenderFixture.h"

using namespace engine;

namespace {

// Records what Input reports during each frame's update.
class InputProbe : public Component {
 public:
  struct Seen {
    bool aDown = false, aHeld = false, aUp = false, shiftHeld = false;
    bool leftDown = false, leftHeld = false, leftUp = false;
    glm::vec2 mouse{0.0f};
    float wheel = 0.0f, vertical = 0.0f;
    std::vector<Touch> touches;
  };
  // Keyed by Time::frameCount(), so a test can look at any frame after the whole script has run.
  std::map<int, Seen> frames;
  // Runs inside runFrame, after that frame's events have been taken in, so each record holds what
  // a game component would see in the same frame.
  void update() override {
    Seen& s = frames[Time::frameCount()];
    s.aDown = Input::getKeyDown("a");
    // Asks for "A" where the lines around it ask for "a": key names must match whatever their
    // case.
    s.aHeld = Input::getKey("A");
    s.aUp = Input::getKeyUp("a");
    s.shiftHeld = Input::getKey("left shift");
    s.leftDown = Input::getMouseButtonDown(0);
    s.leftHeld = Input::getMouseButton(0);
    s.leftUp = Input::getMouseButtonUp(0);
    s.mouse = Input::mousePosition();
    s.wheel = Input::getAxis("Mouse ScrollWheel");
    s.vertical = Input::getAxis("Vertical");
    // Touches are copied out each frame because Input's list changes with the next one.
    for (int i = 0; i < Input::touchCount(); ++i) s.touches.push_back(Input::getTouch(i));
  }
};

// Only queues the event; nothing reaches Input until the next runFrame. The scancode stays zero,
// so the key has to be recognised by its keycode.
void pushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}
// x and y are window pixels, with y counted down from the top.
void pushButton(int x, int y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}
void pushMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}
// x and y are fractions of the window from 0 to 1, as SDL reports fingers, not pixels. The touch
// device id is the same for each call, so fingers differ only by finger id.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

class SdlInputScript : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so this one must stop by itself
    // before it uses an engine that may not have been set up.
    if (IsSkipped()) return;
    // Drops events already waiting in the queue, such as those from opening the window, so that
    // frame 1 sees only what the script pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    probe_ = GameObject::create("probe")->addComponent<InputProbe>();
  }
  // Frame i runs after script(i) pushed its events.
  void run(int frames, const std::function<void(int)>& script) {
    // Counts from 1 to match Time::frameCount(), which is 1 during a test's first frame. This lets
    // seen(i) refer to the events of script(i).
    for (int i = 1; i <= frames; ++i) {
      script(i);
      runtime_->runFrame(1.0f / 60.0f);
    }
  }
  // A frame the probe did not record comes back as a default Seen, with nothing pressed and no
  // touches.
  InputProbe::Seen& seen(int frame) { return probe_->frames[frame]; }
  InputProbe* probe_ = nullptr;
};

TEST_F(SdlInputScript, KeysAreDownHeldAndUpInTheirFrames) {
  run(5, [](int f) {
    if (f == 2) pushKey(SDLK_a, true), pushKey(SDLK_LSHIFT, true), pushKey(SDLK_UP, true);
    if (f == 4) pushKey(SDLK_a, false);
  });
  EXPECT_FALSE(seen(1).aHeld);
  EXPECT_TRUE(seen(2).aDown && seen(2).aHeld && seen(2).shiftHeld);
  // The axis reaches its full value in the very frame the arrow key goes down, with no ramp.
  EXPECT_FLOAT_EQ(seen(2).vertical, 1.0f);
  EXPECT_TRUE(!seen(3).aDown && seen(3).aHeld);
  EXPECT_TRUE(seen(4).aUp && !seen(4).aHeld);
  EXPECT_FALSE(seen(5).aUp);
}

TEST_F(SdlInputScript, ATapShorterThanAFrameIsStillSeen) {
  run(3, [](int f) {
    if (f == 2)
      pushKey(SDLK_a, true), pushKey(SDLK_a, false), pushButton(5, 5, true), pushButton(5, 5, false);
  });
  // Press and release arrive in the same batch. The press is reported in frame 2 and the release
  // is held back to frame 3; applied at once, it would leave the key already up when components
  // first look.
  EXPECT_TRUE(seen(2).aDown && seen(2).aHeld);
  EXPECT_TRUE(seen(3).aUp);
  EXPECT_TRUE(seen(2).leftDown);
  EXPECT_TRUE(seen(3).leftUp);
}

TEST_F(SdlInputScript, MouseIsTheFirstTouchOnTheDesktop) {
  run(5, [](int f) {
    if (f == 2) pushButton(10, 20, true);
    if (f == 3) pushMotion(14, 17);
    if (f == 4) pushButton(14, 17, false);
  });
  // Window y runs down from the top; Input's y runs up from the bottom.
  EXPECT_TRUE(seen(2).leftDown);
  // Window y = 20 on the 64-pixel window becomes 64 - 20 = 44.
  EXPECT_EQ(seen(2).mouse, glm::vec2(10, kSize - 20));
  ASSERT_EQ(seen(2).touches.size(), 1u);
  EXPECT_EQ(seen(2).touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(seen(2).touches[0].fingerId, 0);
  ASSERT_EQ(seen(3).touches.size(), 1u);
  EXPECT_EQ(seen(3).touches[0].phase, TouchPhase::Moved);
  // The pointer went from (10, 20) to (14, 17) in window pixels: 4 to the right and 3 up, which is
  // positive once y is flipped.
  EXPECT_EQ(seen(3).touches[0].deltaPosition, glm::vec2(4, 3));
  EXPECT_TRUE(seen(3).leftHeld);
  // A touch stays in the list for the frame in which it ends, so components can react to Ended; it
  // is gone in frame 5.
  ASSERT_EQ(seen(4).touches.size(), 1u);
  EXPECT_EQ(seen(4).touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(seen(4).leftUp);
  EXPECT_TRUE(seen(5).touches.empty());
}

TEST_F(SdlInputScript, FingersGetSmallIdsAndPhasesFrameByFrame) {
  run(5, [](int f) {
    if (f == 1) pushFinger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f);
    if (f == 2) pushFinger(SDL_FINGERDOWN, 1002, 0.75f, 0.25f);
    if (f == 3) pushFinger(SDL_FINGERUP, 1001, 0.25f, 0.5f), pushFinger(SDL_FINGERMOTION, 1002, 0.5f, 0.25f);
  });
  ASSERT_EQ(seen(1).touches.size(), 1u);
  // 0.25 x 64 = 16 across, and (1 - 0.5) x 64 = 32 up. The second finger at (0.75, 0.25) becomes
  // (48, 48) the same way.
  EXPECT_EQ(seen(1).touches[0].position, glm::vec2(16, 32));
  ASSERT_EQ(seen(2).touches.size(), 2u);
  // No event came for the first finger in this frame, yet it is still listed because it is still
  // down.
  EXPECT_EQ(seen(2).touches[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(seen(2).touches[1].fingerId, 1);
  EXPECT_EQ(seen(2).touches[1].phase, TouchPhase::Began);
  EXPECT_EQ(seen(2).touches[1].position, glm::vec2(48, 48));
  ASSERT_EQ(seen(3).touches.size(), 2u);
  EXPECT_EQ(seen(3).touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(seen(3).touches[1].phase, TouchPhase::Moved);
  ASSERT_EQ(seen(4).touches.size(), 1u);
  // The remaining finger keeps id 1 after finger 0 has lifted; ids are not renumbered during a
  // touch.
  EXPECT_EQ(seen(4).touches[0].fingerId, 1);
}

TEST_F(SdlInputScript, WheelShowsForOneFrame) {
  run(3, [](int f) {
    if (f == 2) {
      SDL_Event e{};
      e.type = SDL_MOUSEWHEEL;
      // Both wheel fields carry the same amount, so the result does not depend on which one is
      // read. Two steps give 0.2, or 0.1 per step.
      e.wheel.y = 2;
      e.wheel.preciseY = 2.0f;
      SDL_PushEvent(&e);
    }
  });
  EXPECT_FLOAT_EQ(seen(1).wheel, 0.0f);
  EXPECT_FLOAT_EQ(seen(2).wheel, 0.2f);
  EXPECT_FLOAT_EQ(seen(3).wheel, 0.0f);
}

TEST_F(SdlInputScript, CloseRequestQuitsAndEscapeOnlyWhenAsked) {
  pushKey(SDLK_ESCAPE, true);
  runtime_->runFrame(1.0f / 60.0f);
  EXPECT_FALSE(runtime_->quitRequested()) << "Escape is the game's back key by default";
  render_->setQuitOnEscape(true);
  // No release was pushed after the first Escape, so a second key-down event alone has to be
  // enough to request the quit.
  pushKey(SDLK_ESCAPE, true);
  runtime_->runFrame(1.0f / 60.0f);
  EXPECT_TRUE(runtime_->quitRequested());
}

// A window close needs no opt-in: setQuitOnEscape is not called here.
TEST_F(SdlInputScript, QuitEventRequestsQuit) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  runtime_->runFrame(1.0f / 60.0f);
  EXPECT_TRUE(runtime_->quitRequested());
}

TEST_F(SdlInputScript, TiltIsZeroWithoutAnAccelerometer) {
  runtime_->runFrame(1.0f / 60.0f);
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.0f));
}

}  // namespace
