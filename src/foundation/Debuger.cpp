/*
 * Requests the scene load and returns without waiting for it.
 */
#include "foundation/Debuger.h"

#include "platform/core/SceneManager.h"

void Debuger::Func() { engine::SceneManager::LoadSceneAsync(strName); }
