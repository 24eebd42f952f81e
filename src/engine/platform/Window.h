#pragma once

#include <memory>
#include <string>

#include "engine/assets/Picture.h"

union SDL_Event;

namespace ms {

class Engine;
class Renderer;

struct WindowOptions {
    std::string title;
    /// Resource path of the window's icon; may be empty.
    std::string icon;
    bool fullscreen = false;
    /// Draws with no display, for screenshots and measurements.
    bool offscreen = false;
};

/// Shows an engine and feeds it the mouse, fingers and keyboard.
class Window {
public:
    /// Throws when there is no display or no OpenGL ES.
    Window(Engine& engine, const WindowOptions& options);
    ~Window();

    /// Steps and draws in real time until the engine quits or the window is closed.
    void run();
    /// Draws the scene as it stands, without showing the result.
    void draw();
    /// Shows what was drawn last.
    void present();
    Bitmap screenshot();
    Renderer& renderer() { return *renderer_; }

private:
    struct Native;

    void handle(const SDL_Event& event);
    /// `modifiers` are those held with the key: by the time its event is handled they may be up.
    void handleKey(int key, int modifiers);
    void leaveOrReturn(int change);
    void followFocus();
    /// Where the design area lies, in pixels.
    Rect viewport() const;
    /// From scene coordinates to the window's own, which count from its top left corner.
    Transform toWindow() const;

    Engine& engine_;
    std::unique_ptr<Native> native_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace ms
