#pragma once
#include "platform/system/SystemLanguage.h"

// The device language as the platform reports it (simplified and traditional Chinese apart).
class CheckCurrentLanguage {
public:
    static engine::SystemLanguage GetLanguage();
};
