/*
 * Takes a snapshot of the captions and pictures on screen, then answers which pictures hide or cut
 * a caption. The constructor walks the whole widget tree and gives each rectangle a rising order
 * number; the queries compare those numbers and boxes. Changes to the UI after construction are
 * not seen, so a new snapshot is needed for them.
 */
#include "ShownCaptions.h"

#include <algorithm>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/ui/WidgetOrder.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/RectClip.h"
#include "platform/window/CanvasPainter.h"

namespace testing_support {

using engine::Box;

namespace {
// Pictures this opaque hide what lies under them; through a little less a text under them reads.
constexpr float kOpaque = 0.99f;
// A picture over less than this many pixels of a text's edge leaves it readable.
constexpr float kCut = 2;
}  // namespace

// Boxes that do not meet give a result whose max lies below its min, so callers check for that
// before using it.
Box Shared(const Box& a, const Box& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool Inside(const Box& inner, const Box& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

ShownCaptions::ShownCaptions(engine::TextRasteriser& fonts, SpriteFaces& sprites)
    : fonts_(fonts), sprites_(sprites) {
    std::vector<engine::GameObject*> roots;
    engine::WidgetOrder::Roots(roots);
    // Works as a stack during the walk: it holds the images of the objects above the one being
    // visited.
    std::vector<ShownImage> hosts;
    for (const engine::GameObject* root : roots) Visit(*root, 1, root->name(), hosts);
}

// As the window's canvas painter visits the UI: active objects, faded by their canvas groups.
void ShownCaptions::Visit(const engine::GameObject& object, float alpha, const std::string& path,
                          std::vector<ShownImage>& hosts) {
    if (!object.activeSelf() || object.destroyed()) return;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. At zero the whole branch is skipped,
    // children included.
    if (const auto* group = object.GetComponent<engine::CanvasGroup>(); group && group->enabled())
        alpha *= group->alpha;
    if (alpha <= 0) return;
    const std::size_t hostsBefore = hosts.size();
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
        // A parent is numbered before its children, so a higher number lies on top. An object's
        // image and text share one number, so its own picture never counts as covering its text.
        ++order_;
        const Box box = rect->ShownRectangle();
        // A clip above shows only what lies in its window.
        const std::optional<Box> clip = engine::RectClip::ClipOf(object);
        const Box seen = clip ? Shared(box, *clip) : box;
        const bool hidden = seen.max.x <= seen.min.x || seen.max.y <= seen.min.y;
        if (const auto* image = object.GetComponent<engine::Image>(); image && image->enabled() && !hidden) {
            const float body = image->sprite.empty() ? 1 : sprites_.Opacity(image->sprite);
            // A full-colour image in a group at 0.9 gives 0.9, below the limit, so it hides
            // nothing. A partly filled image is not opaque either.
            images_.push_back(
                {path, seen, order_, image->color.a * alpha * body >= kOpaque && image->fillAmount >= 1});
            if (!image->sprite.empty() && object.GetComponent<engine::Selectable>())
                images_.back().picture = sprites_.PictureOn(image->sprite, box);
            // Copied only after the picture is set, so that captions keep it with their host.
            hosts.push_back(images_.back());
        }
        if (const auto* text = object.GetComponent<engine::Text>(); text && text->enabled())
            Add(path, text->text, box, engine::CanvasPainter::LayoutOf(*text, *rect), hosts, clip);
        if (const auto* label = object.GetComponent<engine::UILabel>(); label && label->enabled())
            Add(path, label->text, box, engine::CanvasPainter::LayoutOf(*label, box), hosts, clip);
    }
    for (const engine::Transform* child : object.transform().children())
        Visit(child->gameObject(), alpha, path + "/" + child->gameObject().name(), hosts);
    // Drops this object's image again, so that its siblings do not take it for a host.
    hosts.resize(hostsBefore);
}

void ShownCaptions::Add(const std::string& path, const std::string& text, const Box& box,
                        const engine::TextLayout& layout, const std::vector<ShownImage>& hosts,
                        const std::optional<Box>& clip) {
    if (text.empty()) return;
    ShownCaption caption;
    caption.path = path;
    caption.text = text;
    caption.box = box;
    // The full measured size is kept, even where the text is larger than its box; only the extent
    // below is trimmed.
    caption.size =
        fonts_.Measure(text, layout.pixelSize, engine::Painter::WrapWidth(box, layout), layout.bold);
    // Each word is measured alone, which gives the widest piece that breaking at blanks cannot
    // narrow.
    std::istringstream words(text);
    for (std::string word; words >> word;)
        caption.widestWord =
            std::max(caption.widestWord, fonts_.Measure(word, layout.pixelSize, 0, layout.bold).width);
    caption.extent = Shared(engine::Painter::Placed(box, caption.size, layout.alignment), box);
    if (clip) caption.extent = Shared(caption.extent, *clip);
    // A caption with nothing left inside its box and clip is not recorded at all.
    if (caption.extent.max.x <= caption.extent.min.x || caption.extent.max.y <= caption.extent.min.y) return;
    caption.order = order_;
    // Searches from the nearest ancestor outwards for an image containing the centre of the text's
    // box. The text's own image is passed over by its path, and the host stays empty if none fits.
    for (auto host = hosts.rbegin(); host != hosts.rend() && caption.host.path.empty(); ++host)
        if (host->path != path && host->box.Contains(box.center())) caption.host = *host;
    captions_.push_back(std::move(caption));
}

// One image must cover the area by itself; two that cover it only together do not count. It may
// fall short by up to kCut on each side.
bool ShownCaptions::Covered(const ShownCaption& caption, const Box& area) const {
    return std::any_of(images_.begin(), images_.end(), [&](const ShownImage& image) {
        return image.opaque && image.order > caption.order && Inside(area, image.box, kCut);
    });
}

std::vector<ShownImage> ShownCaptions::Cutting(const ShownCaption& caption) const {
    std::vector<ShownImage> cutting;
    // A caption hidden entirely is not cut, so it yields an empty list.
    if (Covered(caption, caption.extent)) return cutting;
    const Box& letters = caption.extent;
    for (const ShownImage& image : images_) {
        const Box shared = Shared(letters, image.box);
        // The overlap must exceed kCut both ways: a strip 40 wide and 1.5 high leaves the caption
        // uncut.
        if (image.opaque && image.order > caption.order && shared.max.x - shared.min.x > kCut &&
            shared.max.y - shared.min.y > kCut)
            cutting.push_back(image);
    }
    return cutting;
}

}  // namespace testing_support
