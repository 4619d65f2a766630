/*
 * Runs a row of pages around the centre at x = 0 and moves pages from one end to the other so that
 * the row seems endless. Two lists hold the same pages: elements_ from left to right on the
 * screen, elementsIndex_ in page order, which toggles_ and currentElementId_ follow. A drag, an
 * arrow, a toggle or the timer chooses a page through SetCurrent, and GlideTo then brings it to
 * the centre. Each turn stops the running coroutines first, so that one glide or one timer is at
 * work.
 */
#include "shell/CarouselController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"
#include "shell/IActivatable.h"
#include "shell/IDeactivatable.h"

namespace {

using engine::Component;
using engine::Vector2;

// Null for a page that is gone; the helpers below then read 0 or move nothing.
ICarouselElement* Element(const engine::Ref<Component>& page) {
    return dynamic_cast<ICarouselElement*>(page.Get());
}

float X(const engine::Ref<Component>& page) {
    const ICarouselElement* e = Element(page);
    return e ? e->Position().x : 0.0f;
}

float Width(const engine::Ref<Component>& page) {
    const ICarouselElement* e = Element(page);
    return e ? e->Size().x : 0.0f;
}

void Move(const engine::Ref<Component>& page, Vector2 by) {
    if (ICarouselElement* e = Element(page)) e->Translate(by);
}

}  // namespace

void CarouselController::Start() { StartCoroutine(InitAfterFirstFrame()); }

engine::Routine CarouselController::InitAfterFirstFrame() {
    // Other components get their first frame before the children and sizes are read.
    co_await engine::EndOfFrame();
    if (IsInitOnStart) Initialization();
}

void CarouselController::OnEnable() {
    // Before initialization there are no pages to turn; Rebuild starts the first timer itself.
    if (isInit_ && IsAutoScroll && !elements_.empty()) StartCoroutine(AutoScrollTimer());
}

void CarouselController::OnDestroy() {
    // Pages and toggles are objects of their own, and their events must not call a carousel that
    // is gone.
    UnsubscribeFromPages();
    for (const auto& toggle : toggles_)
        if (auto* events = toggle ? toggle->GetComponent<engine::PointerEvents>() : nullptr)
            events->onPointerClick.RemoveListenersOf(this);
}

void CarouselController::UnsubscribeFromPages() {
    for (const Page& page : elementsIndex_)
        if (ICarouselElement* e = Element(page)) e->OnSwitchOff().UnsubscribeOwner(this);
}

std::vector<Component*> CarouselController::pagesInOrder() const {
    std::vector<Component*> out;
    for (const Page& p : elementsIndex_) out.push_back(p.Get());
    return out;
}

std::vector<Component*> CarouselController::pagesLeftToRight() const {
    std::vector<Component*> out;
    for (const Page& p : elements_) out.push_back(p.Get());
    return out;
}

// Position of the page in the given list, or -1 for null or a page not in it.
int CarouselController::IndexOf(const std::vector<Page>& list, const Component* page) {
    if (!page) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Id() == page->Id()) return static_cast<int>(i);
    return -1;
}

void CarouselController::Initialization() {
    if (isInit_) return;
    if (ElementsSize == SizeTypes::Custom) {
        const auto* rect = GetComponent<engine::RectTransform>();
        screenSize_ = rect ? rect->sizeDelta : Vector2{};
    } else {
        // The canvas covers the screen.
        screenSize_ = {static_cast<float>(engine::Screen::width()),
                       static_cast<float>(engine::Screen::height())};
    }
    Rebuild();
    isInit_ = true;
}

void CarouselController::Rebuild() {
    for (const auto& toggle : toggles_)
        if (toggle) engine::Destroy(&toggle->gameObject());
    // This must come before the lists are cleared, because elementsIndex_ is what leads to the old
    // pages' events.
    UnsubscribeFromPages();
    elements_.clear();
    elementsIndex_.clear();
    toggles_.clear();

    for (engine::Transform* child : transform().children()) AddChild(*child);
    // Copied while the row still runs in child order; the wraps below reorder elements_ alone.
    elementsIndex_ = elements_;
    for (std::size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->SetIsOn(i == 0);
    if (elements_.empty()) {
        gameObject().SetActive(false);
        return;
    }
    SetCurrent(elementsIndex_.front());
    RecomputeRespawnDistance();
    if (ElementsSize == SizeTypes::Custom && Size.x > 0.01f) {
        // How many pages fit the view: a width of 1000 with pages of 300 and an offset of 40 gives
        // 1000 / 320, cut to 3. With no more pages than that, wrapping is locked, since a page
        // moved to the other end would leave a visible gap.
        minCountElements_ = static_cast<std::int32_t>(screenSize_.x / (Size.x + Offset * 0.5f));
        if (static_cast<std::int32_t>(elements_.size()) <= minCountElements_) isLockRespawn_ = true;
    }
    // Page 0 ends in the centre with pages on both sides.
    for (std::size_t i = 0; i < elements_.size() / 2; ++i) WrapLast();
    if (IsAutoScroll) {
        StopAllCoroutines();
        StartCoroutine(AutoScrollTimer());
    }
}

void CarouselController::AddChild(engine::Transform& child) {
    engine::GameObject& object = child.gameObject();
    // Inactive children are left out of the carousel until a later rebuild.
    if (!object.activeSelf()) return;
    Component* page = nullptr;
    for (const auto& c : object.components())
        if (dynamic_cast<ICarouselElement*>(c.get())) {
            page = c.get();
            break;
        }
    if (!page) return;
    ICarouselElement& element = *dynamic_cast<ICarouselElement*>(page);
    element.OnSwitchOff().Subscribe([this](ICarouselElement& e) { OnElementSwitchOff(e); }, this);
    // The size is set before the position, which is worked out from it.
    element.SetSize(ElementsSize == SizeTypes::Custom ? Size : screenSize_);
    if (elements_.empty()) {
        element.SetPosition({0, 0});
    } else {
        const ICarouselElement* previous = Element(elements_.back());
        // Pages 1000 wide with no spacing land at 0, 1000, 2000 and so on.
        element.SetPosition(previous->Position() + Vector2{element.Size().x + Spacing(), 0});
    }
    elements_.push_back(page);
    if (HasToggles) AddToggle();
}

void CarouselController::AddToggle() {
    if (!TogglesContainer || !ToggleMoldkit.build) return;
    engine::GameObject* clone = engine::Instantiate(ToggleMoldkit, &TogglesContainer->transform());
    auto* toggle = clone->GetComponent<engine::Toggle>();
    if (!toggle) return;
    toggle->SetGroup(TogglesContainer.Get());
    auto* events = clone->GetComponent<engine::PointerEvents>();
    if (!events) events = clone->AddComponent<engine::PointerEvents>();
    const engine::Ref<engine::Toggle> ref = toggle;
    // The listener keeps the toggle and not its index, because indexes shift when a page is
    // removed. It listens to the pointer, so SetIsOn called from SetCurrent does not come back as
    // a turn.
    events->onPointerClick.AddListener([this, ref] { OnToggleClick(ref); }, this);
    toggles_.push_back(ref);
}

// Names the current page without moving anything; the callers start the glide. The old page is
// deactivated before the new one is activated, and choosing the same page again runs both and
// raises the event once more.
void CarouselController::SetCurrent(const Page& page) {
    if (auto* old = dynamic_cast<IDeactivatable*>(currentElement_.Get())) old->Deactivate();
    currentElement_ = page;
    if (auto* now = dynamic_cast<IActivatable*>(page.Get())) now->Activate();
    // A page that is not in the list counts as index 0.
    currentElementId_ = std::max(0, IndexOf(elementsIndex_, page.Get()));
    if (HasToggles && static_cast<std::size_t>(currentElementId_) < toggles_.size() &&
        toggles_[currentElementId_])
        toggles_[currentElementId_]->SetIsOn(true);
    OnChangeElement.Invoke(currentElementId_);
}

void CarouselController::RecomputeRespawnDistance() {
    if (elements_.empty()) return;
    const Page& first = elements_.front();
    const Page& last = elements_.back();
    // Five pages 1000 wide at 0 to 4000 give (4500 + 1000) * 0.45 = 2475. An end page farther than
    // this from the centre may change sides.
    respawnDistance_ = ((X(last) + 0.5f * Width(last)) - (X(first) - Width(first))) * 0.45f;
}

void CarouselController::WrapLast() {
    if (isLockRespawn_ || elements_.size() < 2) return;
    const Page last = elements_.back();
    if (std::abs(X(last)) <= respawnDistance_) return;
    ICarouselElement* e = Element(last);
    // The page goes one step to the left of the first one and then becomes the first in the list,
    // so elements_ stays sorted by x. In the row of five, the pages at 4000 and 3000 go to -1000
    // and -2000, and the one at 2000 stays.
    e->SetPosition(Element(elements_.front())->Position() - Vector2{e->Size().x + Spacing(), 0});
    elements_.pop_back();
    elements_.insert(elements_.begin(), last);
}

void CarouselController::WrapFirst() {
    if (isLockRespawn_ || elements_.size() < 2) return;
    const Page first = elements_.front();
    if (std::abs(X(first)) <= respawnDistance_) return;
    ICarouselElement* e = Element(first);
    e->SetPosition(Element(elements_.back())->Position() + Vector2{e->Size().x + Spacing(), 0});
    elements_.erase(elements_.begin());
    elements_.push_back(first);
}

CarouselController::Page CarouselController::CentrePage() const {
    Page centre;
    // On a tie the page farther left wins; an empty row gives an empty reference.
    for (const Page& p : elements_)
        if (!centre || std::abs(X(p)) < std::abs(X(centre))) centre = p;
    return centre;
}

void CarouselController::OnBeginDrag(const engine::PointerEventData& data) {
    // A glide or timer still running would pull the pages away from the finger.
    StopAllCoroutines();
    dragPosition_ = startDragMousePosition_ = data.position;
    startDragCurrentElement_ = currentElement_;
}

void CarouselController::OnDrag(const engine::PointerEventData& data) {
    if (elements_.size() < 2) return;
    const Vector2 move{data.position.x - dragPosition_.x, 0};
    for (const Page& p : elements_) Move(p, move);
    // The current page changes during the drag, as soon as another page is nearer to the centre.
    if (const Page centre = CentrePage(); !(centre == currentElement_)) SetCurrent(centre);
    WrapFirst();
    WrapLast();
    // Each event moves the pages by the distance since the previous one, not since the start of
    // the drag.
    dragPosition_ = data.position;
}

void CarouselController::OnEndDrag(const engine::PointerEventData& data) {
    if (elements_.empty()) return;
    // Only a drag that did not change the page by itself is judged as a swipe; otherwise one
    // gesture could turn two pages.
    if (currentElement_ == startDragCurrentElement_) {
        const Vector2 swipe = data.position - startDragMousePosition_;
        const float along = Orientation == CarouselOrientations::Horizontal ? swipe.x : swipe.y;
        if (std::abs(along) >= DragDelta) {
            const int count = static_cast<int>(elementsIndex_.size());
            SetCurrent(elementsIndex_[static_cast<std::size_t>(
                along > 0 ? (currentElementId_ - 1 + count) % count : (currentElementId_ + 1) % count)]);
        }
    }
    StartCoroutine(GlideTo(currentElement_));
}

// The index must be valid; the callers check for an empty carousel and wrap or test the index.
void CarouselController::TurnTo(int index) {
    StopAllCoroutines();
    SetCurrent(elementsIndex_[static_cast<std::size_t>(index)]);
    StartCoroutine(GlideTo(currentElement_));
}

void CarouselController::MoveToPreviousElement() {
    if (elementsIndex_.empty()) return;
    const int count = static_cast<int>(elementsIndex_.size());
    TurnTo((currentElementId_ - 1 + count) % count);
}

void CarouselController::MoveToNextElement() {
    if (elementsIndex_.empty()) return;
    TurnTo((currentElementId_ + 1) % static_cast<int>(elementsIndex_.size()));
}

void CarouselController::OnToggleClick(const engine::Ref<engine::Toggle>& toggle) {
    const auto it = std::find(toggles_.begin(), toggles_.end(), toggle);
    if (it == toggles_.end() || static_cast<std::size_t>(it - toggles_.begin()) >= elementsIndex_.size())
        return;
    TurnTo(static_cast<int>(it - toggles_.begin()));
}

engine::Routine CarouselController::GlideTo(Page target) {
    while (true) {
        ICarouselElement* e = Element(target);
        if (!e) co_return;
        const Vector2 p = e->Position();
        // Unscaled time keeps the glide going while the game's time is stopped.
        const float f = TweenSpeed * engine::Time::unscaledDeltaTime();
        const Vector2 step = (p + (Vector2{} - p) * f) - p;  // p toward the centre, unclamped
        // The same step for each page keeps the distances between them. At f = 0.16 a target at
        // 500 moves the row by -80, and the next step is shorter.
        for (const Page& page : elements_) Move(page, step);
        WrapFirst();
        WrapLast();
        // Steps that shrink with the distance may never reach exactly 0, so a near miss counts as
        // arrival.
        if (std::abs(e->Position().x) < 0.01f) break;
        co_await engine::NextFrame();
    }
    if (IsAutoScroll) StartCoroutine(AutoScrollTimer());
}

engine::Routine CarouselController::AutoScrollTimer() {
    float counted = 0;
    while (counted < AutoScrollTime) {
        co_await engine::NextFrame();
        // A pause holds the count where it is and does not restart it.
        if (!isPaused_) counted += engine::Time::unscaledDeltaTime();
    }
    // The turn stops all coroutines, this one included, so it must stay the last step; the glide
    // it starts begins the next timer.
    MoveToNextElement();
}

void CarouselController::OnElementSwitchOff(ICarouselElement& element) {
    const auto* page = dynamic_cast<const Component*>(&element);
    // The page has a different index in each list, and both are needed below.
    const int i = IndexOf(elements_, page);
    const int pageIndex = IndexOf(elementsIndex_, page);
    if (i < 0 || pageIndex < 0) return;
    element.OnSwitchOff().UnsubscribeOwner(this);

    Page nextCurrent = currentElement_;
    if (elements_.size() == 1) {
        gameObject().SetActive(false);
    } else {
        const Page centre = CentrePage();
        const auto shiftOf = [&](const Page& p) { return Width(p) + Spacing(); };
        // The gap is closed from the side away from the centre, so the page in view stays put. If
        // the centre page itself goes, its left neighbour takes its place, or the right one when
        // it was leftmost: of pages at -1000, 0 and 1000, removing the middle one moves the first
        // to 0 and makes it current.
        const bool closeFromRight = centre.Id() == page->Id() ? i == 0 : X(elements_[i]) > X(centre);
        if (closeFromRight) {
            for (std::size_t k = static_cast<std::size_t>(i) + 1; k < elements_.size(); ++k)
                Move(elements_[k], {-shiftOf(elements_[k]), 0});
        } else {
            for (std::size_t k = 0; k < static_cast<std::size_t>(i); ++k)
                Move(elements_[k], {shiftOf(elements_[k]), 0});
        }
        if (centre.Id() == page->Id()) nextCurrent = elements_[static_cast<std::size_t>(i == 0 ? 1 : i - 1)];
    }

    // Erased only now, because the moves and the choice of the next page use the old indexes.
    elements_.erase(elements_.begin() + i);
    elementsIndex_.erase(elementsIndex_.begin() + pageIndex);
    if (HasToggles && static_cast<std::size_t>(pageIndex) < toggles_.size()) {
        if (toggles_[pageIndex]) engine::Destroy(&toggles_[pageIndex]->gameObject());
        toggles_.erase(toggles_.begin() + pageIndex);
    }
    // The current page is named by its index in the page order, which has just changed.
    if (IndexOf(elementsIndex_, nextCurrent.Get()) < 0) nextCurrent = CentrePage();
    if (nextCurrent) SetCurrent(nextCurrent);
    // A removal can leave so few pages that they all fit the view, and wrapping then has to stop.
    if (ElementsSize == SizeTypes::Custom && static_cast<std::int32_t>(elements_.size()) <= minCountElements_)
        isLockRespawn_ = true;
    // The row is shorter now, so the distance at which its ends change sides shrinks too.
    RecomputeRespawnDistance();
}
