#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/GUI.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture2D.h"

// The on-screen log console: the recent log lines in a window over the game (or, lightweight,
// as a bare list), shown and hidden by a key or a shake of the device. Its lists are filled by
// VQLogger's handler; the start-up host writes the console's settings into the copies below.
class VQLoggerConsole : public engine::Component {
public:
    struct Log {
        std::string timestamp;
        std::string message;
        std::string stackTrace;
        engine::LogType type = engine::LogType::Log;
        int logCount = 1;
    };

    enum class WindowSize { FullScreen = 0, HalfSize = 1 };

    struct Statics {
        engine::Ref<VQLoggerConsole> Instance;
        std::vector<Log> logs;
        std::vector<Log> collapsedLogs;
        bool listsCreated = false;
        bool customCodeEnable = false;
        bool customCodeIsInit = false;
        // The six settings as the start-up host writes them (it leaves the timestamp and
        // lightweight switches off).
        bool ccEnableConsole = false;
        int ccFontSize = 0;
        bool ccUseTimestamp = false;
        bool ccLightweightConsole = false;
        engine::KeyCode ccToggleKey = engine::KeyCode::None;
        float ccShakeAcceleration = 0;
        // The collapse toggle's check mark.
        std::shared_ptr<engine::Texture2D> checkboxTrueImage, checkboxFalseImage;
    };
    static Statics& S();

    static constexpr std::size_t kMaxEntries = 30;
    static constexpr int kWindowId = 123456;
    static constexpr int kCheckImageSize = 200;
    static constexpr const char* kCheckboxFalsePath = "Image/checkbox_false";
    static constexpr const char* kCheckboxTruePath = "Image/checkbox_true";

    bool enableConsole = false;
    int fontSize = 25;
    bool useTimestamp = false;
    bool lightweight = false;
    engine::KeyCode toggleKey = engine::KeyCode::BackQuote;
    // Squared device acceleration, in g², above which a frame counts as a shake.
    float shakeAcceleration = 5;
    bool visible = false;
    bool isCollapsed = false;
    bool showStackTrace = false;
    WindowSize windowSize = WindowSize::FullScreen;
    engine::Rect windowRect;
    engine::Rect titleBarRect;
    float bannerSpace = 0;
    engine::Vector2 scrollPosition;

    VQLoggerConsole();

    // Claims the console's role and applies its settings; a second console destroys its object.
    void Init();
    // Empties both lists.
    static void ClearLogs();

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    bool IsInstance() const;
    void TakeStaticSettings();
    void AttachLogHandler();
    void DetachLogHandler();
    void LoadCheckImages();
    void DrawWindow();
    void DrawList(const engine::Rect& area, float labelWidth);
    void DrawControls(float rowTop);

    engine::Connection logHandler_;
    bool windowPlaced_ = false;
    std::optional<engine::GUIStyle> labelStyle_;  // sized once, when first used
};
