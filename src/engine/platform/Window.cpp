/*
 * Opens an SDL window with an OpenGL ES 2 context, passes its input to the engine and drives the
 * engine at a fixed step. Each pass of `run` handles the waiting events, makes the steps that are
 * due, matches text input to the focused box, then draws and sleeps until the next step. The
 * design area is fitted into the window by `letterbox`, once in pixels for drawing and once in
 * window units for input, as the two differ on dense displays.
 */
#include "engine/platform/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <map>
#include <thread>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <fstream>
#endif

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

constexpr int kMostCatchUpSteps = 4;
// Touch fingers are numbered from 1, so the mouse never collides with one.
constexpr int kMouseFinger = 0;

const std::map<int, Key> kKeys = {
    {SDLK_ESCAPE, Key::back},         {SDLK_AC_BACK, Key::back}, {SDLK_RETURN, Key::enter}, {SDLK_KP_ENTER, Key::enter},
    {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::erase}, {SDLK_LEFT, Key::left},    {SDLK_RIGHT, Key::right},
    {SDLK_HOME, Key::home},           {SDLK_END, Key::end},
};

// The largest area of the design's shape that fits, centred. A window twice the design's width and
// three times its height gets scale 2, with bars of half the design's height above and below.
// Rounding keeps the edges on whole pixels; an odd spare pixel goes to the far side.
Rect letterbox(int width, int height) {
    const double scale = std::min(width / screen::width, height / screen::height);
    const Size size{std::round(screen::width * scale), std::round(screen::height * scale)};
    return {std::floor((width - size.width) / 2), std::floor((height - size.height) / 2), size.width, size.height};
}

void startVideo(bool offscreen) {
    // The driver is chosen during initialisation, so this comes first; the override beats a driver
    // named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would report a finger a second time as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("no display to open a window on: {}", SDL_GetError());
    // SDL falls back to a driver that shows nothing, which would look like a hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for, by the option or the environment, is accepted. `Native` does
    // not exist yet, so the subsystem is shut down here before throwing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("no display to open a window on");
    }
}

#if defined(__SANITIZE_ADDRESS__)
/// The leak checker runs at exit and can only tell whose memory it found in a library that is still loaded, so in
/// a sanitized build the libraries that the GL driver brought in stay loaded after the window goes.
void keepDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) {
            // `RTLD_NOLOAD` loads nothing new; it only marks a library already in memory as one to
            // keep.
            dlopen(line.c_str() + path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}
#else
void keepDriverLoaded() {}
#endif

void setIcon(SDL_Window* window, const Path& file) {
    // A picture that fails to load leaves the default icon. SDL copies the surface, so it can be
    // freed at once.
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // The context goes before its window, and both before the video subsystem. Either may be null
    // when the constructor throws halfway.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(Engine& engine, const WindowOptions& options) : engine_(engine) {
    startVideo(options.offscreen);
    // Made straight after the video starts, so that any later throw shuts it down again.
    native_ = std::make_unique<Native>();
    // SDL reads these attributes when it creates the window and context, so they must be set
    // beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       screen::width, screen::height, flags);
    if (native_->window) native_->context = SDL_GL_CreateContext(native_->window);
    // Without a window the context stays null too, so one check covers both failures.
    if (!native_->context) throw Error("cannot open an OpenGL ES window: {}", SDL_GetError());
    // Must follow the creation of the context, when the driver's libraries are in memory.
    keepDriverLoaded();

    SDL_SetWindowMinimumSize(native_->window, screen::width / 4, screen::height / 4);
    if (const auto icon = engine_.files().find(options.icon)) setIcon(native_->window, *icon);
    // SDL may begin with text input on; `followFocus` turns it on when a box has the focus.
    SDL_StopTextInput();
    renderer_ = std::make_unique<Renderer>();
    engine_.assets().setRenderer(renderer_.get());
}

Window::~Window() {
    // The assets hold a plain pointer, so it is withdrawn before the renderer dies. The members
    // then go in reverse order, the renderer while its context still exists.
    engine_.assets().setRenderer(nullptr);
}

void Window::run() {
    using Time = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(kStepSeconds));
    auto due = Time::now();
    bool shown = false;
    while (!engine_.quitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) engine_.guard([&] { handle(event); });
        const auto now = Time::now();
        // After a long stall the game slows down rather than leaping ahead.
        due = std::max(due, now - step * (kMostCatchUpSteps - 1));
        // `due` is at most three steps behind here, so at most four steps run: at now minus 3, 2,
        // 1 and 0 steps. Afterwards it lies in the future, which is what the sleep below waits
        // for.
        for (; due <= now; due += step) engine_.step();
        // Comes after the steps, since they may have moved the focus.
        followFocus();
        // A minimised game keeps stepping but is not drawn.
        if (!(SDL_GetWindowFlags(native_->window) & SDL_WINDOW_MINIMIZED)) {
            draw();
            present();
            // Startup is measured up to this line.
            if (!std::exchange(shown, true) && engine_.scene())
                logLine("first frame drawn: {}", engine_.scene()->name());
        }
        std::this_thread::sleep_until(due);
    }
}

void Window::draw() {
    // The viewport is worked out anew for each frame, so resizing needs no event of its own.
    renderer_->beginFrame(viewport());
    engine_.draw(*renderer_);
    renderer_->endFrame();
}

void Window::present() {
    SDL_GL_SwapWindow(native_->window);
}

Bitmap Window::screenshot() {
    // Drawn afresh and read before any swap, after which the back buffer's contents are undefined.
    draw();
    const Rect area = viewport();
    Bitmap picture{static_cast<int>(area.width), static_cast<int>(area.height)};
    const auto rowBytes = static_cast<std::size_t>(picture.width) * 4;
    picture.pixels.resize(rowBytes * picture.height);
    for (int row = 0; row < picture.height; ++row) {
        glReadPixels(static_cast<int>(area.x), static_cast<int>(area.top()) - 1 - row, picture.width, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, &picture.pixels[row * rowBytes]);
    }
    // Whatever alpha the frame buffer held, the picture comes out opaque.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(native_->window, &width, &height);
    return letterbox(width, height);
}

Transform Window::toWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(native_->window, &width, &height);
    const Rect area = letterbox(width, height);
    const double scale = area.width / screen::width;
    // The scene's y goes up and the window's goes down, hence the negative scale. In a window 600
    // high with bars of 50, scene y 0 lands at 550 and the design's top at 50.
    return Transform::from({area.x, height - area.y}, 0, {scale, -scale});
}

void Window::handle(const SDL_Event& event) {
    const auto touch = [this](TouchPhase phase, double x, double y, int finger) {
        engine_.touch(phase, toWindow().inverse().apply(Vec2{x, y}), finger);
    };
    const auto fingerTouch = [&](TouchPhase phase) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(native_->window, &width, &height);
        // SDL gives finger positions as shares of the window, from 0 to 1. The id keeps its low 16
        // bits plus 1, so 0x10002 becomes finger 3.
        touch(phase, event.tfinger.x * width, event.tfinger.y * height, 1 + (event.tfinger.fingerId & 0xFFFF));
    };
    const auto mouseButton = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) touch(phase, event.button.x, event.button.y, kMouseFinger);
    };
    switch (event.type) {
        case SDL_QUIT: return engine_.quit();
        case SDL_MOUSEBUTTONDOWN: return mouseButton(TouchPhase::began);
        case SDL_MOUSEBUTTONUP: return mouseButton(TouchPhase::ended);
        case SDL_MOUSEMOTION: return touch(TouchPhase::moved, event.motion.x, event.motion.y, kMouseFinger);
        case SDL_FINGERDOWN: return fingerTouch(TouchPhase::began);
        case SDL_FINGERMOTION: return fingerTouch(TouchPhase::moved);
        case SDL_FINGERUP: return fingerTouch(TouchPhase::ended);
        case SDL_KEYDOWN:
            // A held key repeats only while a text box has the focus; otherwise it counts as one
            // press.
            if (!event.key.repeat || engine_.focus()) handleKey(event.key.keysym.sym, event.key.keysym.mod);
            return;
        case SDL_KEYUP:
            if (const auto found = kKeys.find(event.key.keysym.sym); found != kKeys.end()) {
                engine_.releaseKey(found->second);
            }
            return;
        case SDL_TEXTINPUT:
            if (TextBox* box = engine_.focus()) box->type(event.text.text);
            return;
        case SDL_TEXTEDITING:
            if (TextBox* box = engine_.focus()) box->compose(event.edit.text);
            return;
        case SDL_WINDOWEVENT: return leaveOrReturn(event.window.event);
        default: return;
    }
}

void Window::leaveOrReturn(int change) {
    // A phone's host tells when the game leaves the screen; minimising the window is the nearest thing here.
    const Platform platform = engine_.host().platform();
    if (platform == Platform::desktop) return;
    const bool ios = platform == Platform::ios;
    if (change == SDL_WINDOWEVENT_MINIMIZED) engine_.broadcast(ios ? hostEvent::backgroundIos : hostEvent::background);
    if (change == SDL_WINDOWEVENT_RESTORED) engine_.broadcast(ios ? hostEvent::foregroundIos : hostEvent::foreground);
}

void Window::handleKey(int key, int modifiers) {
    // Typed characters are not handled here but arrive as text events; this covers the mapped keys
    // and pasting.
    if (const auto found = kKeys.find(key); found != kKeys.end()) return engine_.pressKey(found->second);
    if (key == SDLK_v && (modifiers & KMOD_CTRL) && engine_.focus()) {
        // The clipboard text belongs to the caller and must be released with `SDL_free`.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        engine_.focus()->type(pasted.get());
    }
}

void Window::followFocus() {
    const TextBox* box = engine_.focus();
    // Runs on every pass but acts only when focus and text input disagree, so the lines below are
    // logged once per change.
    if ((box != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    // Tools that type into the window wait for these lines.
    if (!box) {
        logLine("text input off");
        return SDL_StopTextInput();
    }
    const Rect area = toWindow().apply(box->boundsInScene());
    const SDL_Rect candidates{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                              static_cast<int>(area.height)};
    // Input methods place their candidate list by this rectangle, so it is set before text input
    // starts.
    SDL_SetTextInputRect(&candidates);
    SDL_StartTextInput();
    logLine("text input on");
}

}  // namespace ms
