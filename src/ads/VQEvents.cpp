#include "ads/VQEvents.h"

#include "platform/core/RunState.h"
#include "sdk/VQProjectInfoInside.h"

namespace VQEvents {

VQEvents::Statics& VQEvents::S() { return engine::PerRun<Statics>(); }

void VQEvents::OnApplicationInactive() { S().ApplicationInactiveEvent.Raise(); }

VQEvents::AutoInterstitialScene::List VQEvents::AutoInterstitialScene::UpdateList(List list, bool fromInspector) {
    const auto& projectScenes = VQConfigsParser::VQProjectInfoInside::Get().autoInterstitialScenes;
    if (!fromInspector) {
        if (list) return list;
        list = std::make_shared<std::vector<std::shared_ptr<AutoInterstitialScene>>>();
        if (projectScenes)
            for (const auto& name : *projectScenes) list->push_back(std::make_shared<AutoInterstitialScene>(name, false));
        return list;
    }
    if (!list) list = std::make_shared<std::vector<std::shared_ptr<AutoInterstitialScene>>>();
    if (projectScenes)
        for (auto& entry : *list)
            entry->skip = std::find(projectScenes->begin(), projectScenes->end(), entry->name) == projectScenes->end();
    return list;
}

}  // namespace VQEvents
