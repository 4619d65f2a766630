/*
 * Passes a page's geometry through to the RectTransform on its own object and announces when the
 * page goes away. Without a RectTransform, reads give a default vector and writes do nothing.
 */
#include "shell/CarouselElement.h"

#include "platform/core/GameObject.h"

engine::RectTransform* CarouselElement::Rect() const {
    // The flag remembers a failed lookup too, so a RectTransform added after the first call is not
    // noticed.
    if (!looked_) {
        looked_ = true;
        rectTransform_ = GetComponent<engine::RectTransform>();
    }
    return rectTransform_.Get();
}

engine::Vector2 CarouselElement::Position() const {
    return Rect() ? Rect()->anchoredPosition : engine::Vector2{};
}

void CarouselElement::SetPosition(engine::Vector2 position) {
    if (auto* rect = Rect()) rect->anchoredPosition = position;
}

engine::Vector2 CarouselElement::Size() const { return Rect() ? Rect()->sizeDelta : engine::Vector2{}; }

void CarouselElement::SetSize(engine::Vector2 size) {
    if (auto* rect = Rect()) rect->sizeDelta = size;
}

void CarouselElement::Translate(engine::Vector2 translation) {
    if (auto* rect = Rect()) rect->anchoredPosition += translation;
}

void CarouselElement::Hide() {
    gameObject().SetActive(false);
    // Subscribers run once the object is already inactive.
    onSwitchOff_.Raise(*this);
}

void CarouselElement::OnDestroy() { onSwitchOff_.Raise(*this); }
