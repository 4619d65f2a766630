#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/GUI.h"
#include "platform/system/Application.h"
#include "sdk/DebugMenuButton.h"
#include "sdk/DebugMenuLayout.h"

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
        : name(std::move(folderName)),
          click(std::move(action)),
          menuFolders(std::move(children)),
          title_(std::string("Custom Code Debug Menu\nPlugin: ") + Plugin::kName + "\nCurrent Position: " + name) {
        const int W = engine::Screen::width();
        const DebugMenuLayout layout(W, engine::Screen::height(), gridX, gridY);
        dx = layout.dx;
        dy = layout.dy;
        MenuRect = layout.MenuRect;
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
            titleStyle_ = DebugMenuLayout::TitleStyle(MenuRect);
            buttonStyle_ = engine::GUI::skin().button;
        }
        engine::GUI::Box(MenuRect, title_, *titleStyle_);
        for (const auto& button : buttons)
            if (engine::GUI::Button(button.rect, button.text, *buttonStyle_) && button.click) button.click();
    }

private:
    std::string title_;
    std::optional<engine::GUIStyle> titleStyle_;
    std::optional<engine::GUIStyle> buttonStyle_;
};

}  // namespace CustomCode
