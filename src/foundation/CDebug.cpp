/*
 * Sends the three log levels through Write, the one place that checks the build; the context
 * objects are dropped.
 */
#include "foundation/CDebug.h"

#include "platform/system/Application.h"

void CDebug::Log(std::string_view message, const engine::Object*) { Write(engine::LogType::Log, message); }

void CDebug::LogWarning(std::string_view message, const engine::Object*) {
    Write(engine::LogType::Warning, message);
}

void CDebug::LogError(std::string_view message, const engine::Object*) {
    Write(engine::LogType::Error, message);
}

void CDebug::DrawLine(engine::Vector3, engine::Vector3, engine::Color, float, bool) {}

void CDebug::DrawRay(engine::Vector3, engine::Vector3, engine::Color, float, bool) {}

void CDebug::Write(engine::LogType type, std::string_view message) {
    // The caller has built the message by now, so that cost is paid in release builds too.
    if (engine::Application::isDebugBuild()) engine::Debug::Write(type, message);
}
