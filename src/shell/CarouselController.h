#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Widgets.h"
#include "shell/CarouselOrientations.h"
#include "shell/ChangeElementEvent.h"
#include "shell/ICarouselElement.h"
#include "shell/SizeTypes.h"

// Turns the child rectangles of its object into an endless horizontal strip of pages: drags
// move the strip, a long enough swipe turns one page, the strip glides until the current page
// is centred, and pages leaving one end reappear at the other. Optional toggles show and pick
// the page; an optional timer turns to the next page every few seconds. Glides and the timer
// run on real time.
class CarouselController : public engine::Component, public engine::IDragHandler {
public:
    float TweenSpeed = 1;
    CarouselOrientations Orientation = CarouselOrientations::Horizontal;
    SizeTypes ElementsSize = SizeTypes::Fullscreen;
    engine::Vector2 Size;
    float Offset = 0;
    bool HasToggles = false;
    engine::Ref<engine::ToggleGroup> TogglesContainer;
    engine::Prefab ToggleMoldkit;  // builds one page toggle
    bool IsAutoScroll = false;
    float AutoScrollTime = 2;
    ChangeElementEvent OnChangeElement;
    bool IsInitOnStart = true;
    float DragDelta = 300;  // screen pixels

    void Initialization();
    void Rebuild();
    void MoveToPreviousElement();
    void MoveToNextElement();
    void Pause() { isPaused_ = true; }
    void Resume() { isPaused_ = false; }

    // The pages in their fixed order and the current one.
    int currentElementId() const { return currentElementId_; }
    std::vector<engine::Component*> pagesInOrder() const;
    std::vector<engine::Component*> pagesLeftToRight() const;
    const std::vector<engine::Ref<engine::Toggle>>& toggles() const { return toggles_; }
    float respawnDistance() const { return respawnDistance_; }
    bool isInit() const { return isInit_; }

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    using Page = engine::Ref<engine::Component>;

    engine::Routine InitAfterFirstFrame();
    engine::Routine GlideTo(Page target);
    engine::Routine AutoScrollTimer();
    void AddChild(engine::Transform& child);
    void AddToggle();
    void SetCurrent(const Page& page);
    void RecomputeRespawnDistance();
    void WrapLast();
    void WrapFirst();
    Page CentrePage() const;
    float Spacing() const { return ElementsSize == SizeTypes::Custom ? Offset : 0; }
    void TurnTo(int index);
    void OnToggleClick(const engine::Ref<engine::Toggle>& toggle);
    void OnElementSwitchOff(ICarouselElement& page);
    void UnsubscribeFromPages();
    static int IndexOf(const std::vector<Page>& list, const engine::Component* page);

    std::vector<Page> elements_;       // left to right
    std::vector<Page> elementsIndex_;  // page order
    std::vector<engine::Ref<engine::Toggle>> toggles_;
    Page currentElement_;
    int currentElementId_ = 0;
    engine::Vector2 screenSize_;
    float respawnDistance_ = 0;
    engine::Vector2 dragPosition_, startDragMousePosition_;
    Page startDragCurrentElement_;
    bool isLockRespawn_ = false;
    std::int32_t minCountElements_ = 0;
    bool isInit_ = false;
    bool isPaused_ = false;
};
