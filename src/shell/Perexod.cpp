/*
 * Each method loads one fixed scene directly by its build index.
 */
#include "shell/Perexod.h"

#include "platform/core/SceneManager.h"

void Perexod::Back() { engine::SceneManager::LoadScene(1); }

void Perexod::Policy() { engine::SceneManager::LoadScene(2); }

void Perexod::Ad() { engine::SceneManager::LoadScene(3); }
