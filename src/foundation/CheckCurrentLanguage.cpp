/*
 * Asks the platform on each call and caches nothing here.
 */
#include "foundation/CheckCurrentLanguage.h"

#include "platform/system/Application.h"

engine::SystemLanguage CheckCurrentLanguage::GetLanguage() { return engine::Application::systemLanguage(); }
