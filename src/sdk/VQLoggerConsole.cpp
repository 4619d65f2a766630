/*
 * Shows collected log entries on screen and controls when they are collected. Init settles which
 * instance stays and, if the console is enabled, subscribes a handler that feeds
 * VQLogger::HandleLog. Update follows the settings, the toggle key and shaking; hiding the console
 * also unsubscribes the handler. OnGUI draws the shared lists, either bare or in a window with a
 * row of controls. Update and OnGUI first check for the kept instance, so a duplicate does not act
 * on the shared state there.
 */
#include "sdk/VQLoggerConsole.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/system/Application.h"
#include "sdk/VQLogger.h"

namespace {
const engine::GUIContent kClearContent{"Clear", nullptr, "Clear the contents of the console."};
const engine::GUIContent kStackTraceContent{"StackTrace", nullptr, "Show log stack traces."};
constexpr const char* kCollapseText = "Collapse";
constexpr const char* kCollapseTooltip = "Hide repeated messages.";

engine::Color ColorOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception:
            return engine::Color::Red();
        case engine::LogType::Warning:
            return engine::Color::Yellow();
        // Types without a case of their own, plain logs among them, come out white.
        default:
            return engine::Color::White();
    }
}

// A control as wide as its text at its font size (half a size a character), and its image.
float NaturalWidth(const engine::GUIContent& content, int fontSize, float imageSide) {
    // Nine characters at font size 30 give 135, plus imageSide when there is an image.
    return static_cast<float>(content.text.size()) * static_cast<float>(fontSize) * 0.5f +
           (content.image ? imageSide : 0.0f);
}

std::shared_ptr<engine::Texture2D> CheckImage(const char* path) {
    auto image = std::make_shared<engine::Texture2D>(VQLoggerConsole::kCheckImageSize,
                                                     VQLoggerConsole::kCheckImageSize);
    // The name is the part after the last slash. Without a slash, rfind gives npos, and adding 1
    // wraps to 0, so the whole path is kept.
    image->name = std::string(path).substr(std::string(path).rfind('/') + 1);
    if (const auto bytes = engine::Resources::LoadText(path)) image->LoadImage(*bytes);
    return image;  // blank when the resource is missing or not an image
}
}  // namespace

VQLoggerConsole::Statics& VQLoggerConsole::S() { return engine::PerRun<Statics>(); }

// The division is done in integers: a screen 1090 wide gives a title bar 54 high.
VQLoggerConsole::VQLoggerConsole()
    : titleBarRect{0, 0, 10000, static_cast<float>(engine::Screen::width() / 20)} {}

// Both lists are emptied together, because the collapsed counts are taken from the full list.
void VQLoggerConsole::ClearLogs() {
    auto& s = S();
    s.logs.clear();
    s.collapsedLogs.clear();
}

bool VQLoggerConsole::IsInstance() const { return S().Instance.Get() == this; }

void VQLoggerConsole::Init() {
    auto& s = S();
    // A later console gives up its whole game object and returns before it changes any shared
    // state or subscribes.
    if (s.Instance && !IsInstance()) {
        engine::Destroy(&gameObject());
        return;
    }
    s.Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // Taken before enableConsole is tested, so that the static switch overrides the component's
    // own.
    if (s.customCodeEnable) TakeStaticSettings();
    if (!enableConsole) {
        DetachLogHandler();
        return;
    }
    AttachLogHandler();
    visible = true;
}

void VQLoggerConsole::TakeStaticSettings() {
    // Update repeats this each frame while customCodeEnable is set, so a change made directly to
    // one of these fields is overwritten at the next update.
    const auto& s = S();
    enableConsole = s.ccEnableConsole;
    fontSize = s.ccFontSize;
    useTimestamp = s.ccUseTimestamp;
    lightweight = s.ccLightweightConsole;
    toggleKey = s.ccToggleKey;
    shakeAcceleration = s.ccShakeAcceleration;
}

// Attached at most once, so that no line enters the lists twice through the handler.
void VQLoggerConsole::AttachLogHandler() {
    if (logHandler_) return;
    logHandler_ = engine::Debug::MessageReceived().Subscribe(
        [](const std::string& text, const std::string& stackTrace, engine::LogType type) {
            VQLogger::HandleLog(text, stackTrace, type);
        });
}

void VQLoggerConsole::DetachLogHandler() {
    if (!logHandler_) return;
    engine::Debug::MessageReceived().Unsubscribe(logHandler_);
    // Resetting the handle is what lets AttachLogHandler subscribe again.
    logHandler_ = {};
}

void VQLoggerConsole::Start() {
    Init();
    // Init may just have given this object up in favour of another instance, and this method still
    // runs on to its end.
    if (!IsInstance()) return;
    LoadCheckImages();
}

// The two images go into the shared state, where DrawControls picks one for the Collapse toggle.
void VQLoggerConsole::LoadCheckImages() {
    auto& s = S();
    s.checkboxFalseImage = CheckImage(kCheckboxFalsePath);
    s.checkboxTrueImage = CheckImage(kCheckboxTruePath);
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        renderer->material.mainTexture = s.checkboxFalseImage;
        renderer->material.mainTexture = s.checkboxTrueImage;
    }
}

void VQLoggerConsole::Update() {
    if (!IsInstance()) return;
    auto& s = S();
    if (s.customCodeEnable) TakeStaticSettings();
    if (!enableConsole) {
        // Hidden, and the lists dropped: they are made anew, empty, when next used.
        visible = false;
        // Unsubscribing comes before the clearing, so the handler cannot refill the lists
        // afterwards.
        DetachLogHandler();
        ClearLogs();
        s.listsCreated = false;
        return;
    }
    // The setting is compared with a squared length, which saves a square root: a value of 9 is
    // passed once the acceleration is longer than 3.
    const bool shaken = engine::Input::acceleration().SqrMagnitude() > shakeAcceleration;
    if (engine::Input::GetKeyDown(toggleKey) || shaken) {
        // While the console is hidden the handler is off, so lines logged then do not reach the
        // lists through it.
        visible = !visible;
        if (visible)
            AttachLogHandler();
        else
            DetachLogHandler();
    }
}

void VQLoggerConsole::OnDestroy() {
    if (IsInstance()) DetachLogHandler();
}

void VQLoggerConsole::OnGUI() {
    if (!visible || !IsInstance()) return;
    const int W = engine::Screen::width();
    const int H = engine::Screen::height();
    if (lightweight) {
        // Labels end at mid-screen: on a screen 1080 wide they are 540 wide, and collapsed counts
        // start there.
        DrawList({0, 0, static_cast<float>(W), static_cast<float>(H)}, static_cast<float>(W) / 2);
        return;
    }
    // Placed once only, so a position the user dragged the window to is kept; the code below
    // adjusts just the size.
    if (!windowPlaced_) {
        windowRect = {20, 20, static_cast<float>(W - 40), static_cast<float>(H - 40)};
        windowPlaced_ = true;
    }
    const bool half = windowSize == WindowSize::HalfSize;
    // Half size shortens the longer side of the screen: 1080 x 1920 gives a height of 960 - 40 =
    // 920, and 1920 x 1080 gives a width of 920.
    if (H > W) {
        bannerSpace = windowRect.height / 15;
        windowRect.height = half ? static_cast<float>(H / 2 - 40) : static_cast<float>(H - 40) - bannerSpace;
    } else {
        bannerSpace = windowRect.width / 15;
        windowRect.width = static_cast<float>((half ? W / 2 : W) - 40);
        windowRect.height = static_cast<float>(H - 40) - bannerSpace;
    }
    // The returned rectangle is stored so that a drag made inside DrawWindow lasts into the next
    // frame.
    windowRect = engine::GUI::Window(
        kWindowId, windowRect, [this](int) { DrawWindow(); }, "VQLoggerConsole");
}

void VQLoggerConsole::DrawWindow() {
    // The control row is a fifteenth of the window's width high, 60 for a width of 900.
    // DrawControls works out its button side by the same formula, so change both together.
    const float s = windowRect.width / 15;
    const float rowTop = windowRect.height - s;
    const float listTop = titleBarRect.height;
    // Collapsed rows give up a twentieth of the width for the count box, 45 of 900, which matches
    // the box DrawList draws.
    const float boxSide = isCollapsed ? windowRect.width / 20 : 0;
    // The floor of 0 keeps the list's height from turning negative in a very low window.
    DrawList({0, listTop, windowRect.width, std::max(0.0f, rowTop - listTop)}, windowRect.width - boxSide);
    DrawControls(rowTop);
    engine::GUI::DragWindow(titleBarRect);
}

void VQLoggerConsole::DrawList(const engine::Rect& area, float labelWidth) {
    auto& s = S();
    s.listsCreated = true;
    // The style is copied from the skin at the first draw and kept, with the font size of that
    // moment.
    if (!labelStyle_) {
        labelStyle_ = engine::GUI::skin().label;
        labelStyle_->fontSize = fontSize;
    }
    const auto& entries = isCollapsed ? s.collapsedLogs : s.logs;
    const float boxSide = windowRect.width / 20;
    // The taller of text and count box sets the row: font size 20 and a box of 45 give 45 when
    // collapsed and 26 otherwise.
    const float rowHeight =
        std::max(static_cast<float>(labelStyle_->fontSize) + 6, isCollapsed ? boxSide : 0.0f);
    // The content is as high as all rows together, so scrolling ends at the last entry.
    const engine::Rect view{0, 0, area.width, rowHeight * static_cast<float>(entries.size())};
    scrollPosition = engine::GUI::BeginScrollView(area, scrollPosition, view);
    float y = 0;
    for (const auto& entry : entries) {
        engine::GUI::SetColor(ColorOf(entry.type));
        // A stack trace replaces the message altogether. The timestamp appears only in the full
        // list, since a collapsed row can stand for several moments.
        const std::string text = showStackTrace                 ? entry.stackTrace
                                 : !isCollapsed && useTimestamp ? entry.timestamp + entry.message
                                                                : entry.message;
        engine::GUI::Label({0, y, labelWidth, rowHeight}, text, *labelStyle_);
        if (isCollapsed) engine::GUI::Box({labelWidth, y, boxSide, boxSide}, std::to_string(entry.logCount));
        y += rowHeight;
    }
    engine::GUI::EndScrollView();
}

void VQLoggerConsole::DrawControls(float rowTop) {
    auto& s = S();
    // The list leaves its last entry's colour set; without this line the controls would be drawn
    // in it.
    engine::GUI::SetColor(engine::Color::White());
    const float side = windowRect.width / 15;
    engine::GUIStyle buttonStyle = engine::GUI::skin().button;
    buttonStyle.fontSize = static_cast<int>(side * 0.5f);
    engine::GUIStyle toggleStyle = buttonStyle;

    float x = 0;
    const bool full = windowSize == WindowSize::FullScreen;
    // The caption names the current size, and a click switches to the other one.
    if (engine::GUI::Button({x, rowTop, side, side}, full ? "FS" : "1/2", buttonStyle))
        windowSize = full ? WindowSize::HalfSize : WindowSize::FullScreen;
    x += side;

    const engine::GUIContent collapse{std::string(" ") + kCollapseText,
                                      isCollapsed ? s.checkboxTrueImage : s.checkboxFalseImage,
                                      kCollapseTooltip};
    // With a side of 60 the font size is 30, so " Collapse" takes 9 * 15 = 135, and its image
    // brings the width to 195.
    const float collapseWidth = std::max(side, NaturalWidth(collapse, toggleStyle.fontSize, side));
    // The list has already been drawn in this pass, so a changed toggle shows from the next one
    // on.
    isCollapsed = engine::GUI::Toggle({x, rowTop, collapseWidth, side}, isCollapsed, collapse, toggleStyle);
    x += collapseWidth;

    const float stackWidth = std::max(side, NaturalWidth(kStackTraceContent, toggleStyle.fontSize, side));
    showStackTrace =
        engine::GUI::Toggle({x, rowTop, stackWidth, side}, showStackTrace, kStackTraceContent, toggleStyle);
    x += stackWidth;

    // Clear takes whatever width the controls before it have left, down to 0 when they fill the
    // row.
    if (engine::GUI::Button({x, rowTop, std::max(0.0f, windowRect.width - x), side}, kClearContent,
                            buttonStyle))
        ClearLogs();
}
