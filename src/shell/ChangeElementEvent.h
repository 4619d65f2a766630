#pragma once
#include <cstdint>

#include "platform/ui/UIEvent.h"

// Raised by a carousel with the index of its new current page.
class ChangeElementEvent : public engine::UIEvent<std::int32_t> {};
