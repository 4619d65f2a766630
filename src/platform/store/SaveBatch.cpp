/*
 * The count of live batches sits in the store, so nested ones share it and only the last to end
 * can save.
 */
#include "platform/store/SaveBatch.h"

#include <utility>

namespace engine {

SaveBatch::SaveBatch(KeyValueStore& store) : store_(store) { ++store_.batches_; }

SaveBatch::~SaveBatch() {
    if (--store_.batches_ == 0 && std::exchange(store_.saveAsked_, false)) store_.Save();
}

}  // namespace engine
