#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/GUI.h"
#include "platform/system/Application.h"
#include "sdk/DebugMenuButton.h"

namespace CustomCode {

// One page of a plugin's debug menu and, in its parent page, the entry that opens it. The page
// fills the right half of the screen: its title box, then its children's buttons three to a row
// from the second row on. The layout is taken from the screen size when the page is made and
// stays; each button copies its child's action then, so children get their actions first.
// `Plugin::kName` is the plugin named in the title.
template <class Plugin>
class DebugMenuFolder {
public:
    using Ptr = std::shared_ptr<DebugMenuFolder>;

    std::string name;
    std::function<void()> click;
    std::vector<Ptr> menuFolders;
    std::vector<DebugMenuButton> buttons;
    engine::Rect MenuRect;
    int gridX = 3;
    int gridY = 6;
    int dx = 0;
    int dy = 0;

    explicit DebugMenuFolder(std::string folderName, std::vector<Ptr> children = {},
                             std::function<void()> action = nullptr)
        : name(std::move(folderName)), click(std::move(action)), menuFolders(std::move(children)) {
        const int W = engine::Screen::width();
        const int H = engine::Screen::height();
        dx = W / (2 * gridX);
        dy = H / (gridY + 2);
        MenuRect = {static_cast<float>(W / 2), 0, static_cast<float>(gridX * dx), static_cast<float>(5 * dy)};
        for (std::size_t i = 0; i < menuFolders.size(); ++i) {
            const int column = static_cast<int>(i) % gridX, row = static_cast<int>(i) / gridX + 1;
            buttons.push_back({{static_cast<float>(dx * column + W / 2), static_cast<float>(dy * row),
                                static_cast<float>(dx), static_cast<float>(dy)},
                               menuFolders[i]->name,
                               menuFolders[i]->click});
        }
    }

    // Draws the page and runs the action of the button tapped in this pass.
    void Show() {
        if (!titleStyle_) {
            titleStyle_ = engine::GUI::skin().box;
            titleStyle_->fontSize = static_cast<int>(std::min(MenuRect.height, MenuRect.width) / 18);
            titleStyle_->alignment = engine::TextAnchor::UpperLeft;
            buttonStyle_ = engine::GUI::skin().button;
        }
        engine::GUI::Box(
            MenuRect,
            std::string("Custom Code Debug Menu\nPlugin: ") + Plugin::kName + "\nCurrent Position: " + name,
            *titleStyle_);
        for (const auto& button : buttons)
            if (engine::GUI::Button(button.rect, button.text, *buttonStyle_) && button.click) button.click();
    }

private:
    std::optional<engine::GUIStyle> titleStyle_;
    std::optional<engine::GUIStyle> buttonStyle_;
};

}  // namespace CustomCode
