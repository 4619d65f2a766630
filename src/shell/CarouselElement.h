/*
 * Declares a page that the carousel drives through ICarouselElement, with its RectTransform looked
 * up on first use and one switch-off event for both ways a page can leave.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/IActivatable.h"
#include "shell/ICarouselElement.h"
#include "shell/IDeactivatable.h"

// The default carousel page: its own rectangle.
class CarouselElement : public engine::Component,
                        public ICarouselElement,
                        public IActivatable,
                        public IDeactivatable {
public:
    engine::Vector2 Position() const override;
    void SetPosition(engine::Vector2 position) override;
    engine::Vector2 Size() const override;
    void SetSize(engine::Vector2 size) override;
    SwitchOffEvent& OnSwitchOff() override { return onSwitchOff_; }
    void Translate(engine::Vector2 translation) override;

    // A plain page has nothing to start or stop, so both calls are empty.
    void Activate() override {}
    void Deactivate() override {}

    // Hides the page; the carousel closes the gap.
    void Hide();

    // Raises the same event as Hide, so a page hidden and later destroyed reports twice.
    void OnDestroy() override;

private:
    engine::RectTransform* Rect() const;

    mutable bool looked_ = false;
    mutable engine::Ref<engine::RectTransform> rectTransform_;
    SwitchOffEvent onSwitchOff_;
};
