#pragma once
// The date library, with a warning that g++ raises inside its parser at -O3 silenced: the
// value it names is always written before it is read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <date/date.h>
#pragma GCC diagnostic pop
