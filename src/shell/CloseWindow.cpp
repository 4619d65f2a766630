/*
 * Hides the window by deactivating its object, which is not destroyed.
 */
#include "shell/CloseWindow.h"

#include "platform/core/GameObject.h"

void CloseWindow::Close(engine::GameObject& window) { window.SetActive(false); }
