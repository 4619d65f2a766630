#pragma once

// A data asset type without content; kept so that assets made with it still load.
struct Magic {};
