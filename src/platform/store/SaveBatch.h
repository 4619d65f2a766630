#pragma once
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"

namespace engine {

// Holds back the saves of a store while it lives, so that writes that belong together reach the
// file in one transaction: when the outermost batch ends, the store saves once if any Save was
// asked for meanwhile. Batches nest.
class SaveBatch {
public:
    explicit SaveBatch(KeyValueStore& store = PlayerPrefs::Store());
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

private:
    KeyValueStore& store_;
};

}  // namespace engine
