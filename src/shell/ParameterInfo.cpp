/*
 * Returns the authored start value unchanged; no level enters into it.
 */
#include "shell/ParameterInfo.h"

float ParameterInfo::GetValue() const { return startValue; }
