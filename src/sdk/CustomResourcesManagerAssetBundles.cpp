#include "sdk/CustomResourcesManagerAssetBundles.h"

#include "platform/core/RunState.h"

namespace CustomCode {

CustomResourcesManagerAssetBundles::Statics& CustomResourcesManagerAssetBundles::S() {
    return engine::PerRun<Statics>();
}

}  // namespace CustomCode
