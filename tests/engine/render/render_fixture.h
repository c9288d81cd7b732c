// What the drawing tests share: a hidden window with a real context, and a scene to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/frame.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/log_watch.h"

namespace engine {

using testing_support::LogWatch;

// One hidden window for every drawing test of the run; tests skip when no context can be made.
class GlTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = Window::Open({.title = "tests", .size = {180, 320}, .offscreen = true});
            renderer = Renderer::CreateGl(*window);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    static void TearDownTestSuite() {
        renderer.reset();
        window.reset();
    }
    void SetUp() override {
        if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << failure;
    }

    static inline std::unique_ptr<Window> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::string failure;
};

// A camera at `position` looking along +z with no rotation unless given.
inline CameraFrame CameraAt(Vector3 position, const Matrix4& rotation = Matrix4(1.0f)) {
    CameraFrame camera;
    camera.cameraToWorld = glm::translate(Matrix4(1.0f), position) * rotation;
    camera.light.direction = {0.2f, -1.0f, 0.4f};
    return camera;
}

inline Matrix4 Placed(Vector3 position, Vector3 scale = Vector3(1.0f)) {
    return glm::scale(glm::translate(Matrix4(1.0f), position), scale);
}

}  // namespace engine
