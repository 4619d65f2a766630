#pragma once
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

// The game's log: lines reach the engine log only in development builds.
class CDebug {
public:
    CDebug() = delete;

    // `context` names the object a line is about; the engine log has no place for it.
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
    static void LogError(std::string_view message, const engine::Object* context = nullptr);

    // Debug lines in the scene view. The engine renders nothing and has no line drawing to
    // forward to, so these do nothing in any build.
    static void DrawLine(engine::Vector3 start, engine::Vector3 end,
                         engine::Color color = engine::Color::White(), float duration = 0,
                         bool depthTest = true);
    static void DrawRay(engine::Vector3 start, engine::Vector3 dir,
                        engine::Color color = engine::Color::White(), float duration = 0,
                        bool depthTest = true);

private:
    static void Write(engine::LogType type, std::string_view message);
};
