#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/DebugMenuFolder.h"

namespace CustomCode {

// A plugin's debug menu: a tree of pages of which the one on top of the stack is shown. A page's
// button pushes that page, the shared "Back" entry pops one, and a reset pushes the main page
// again. Each plugin builds its own tree from the leaves up, with Page, Action and back.
template <class Plugin>
class DebugMenu {
public:
    using Folder = DebugMenuFolder<Plugin>;
    using FolderPtr = typename Folder::Ptr;

    FolderPtr mainMenuFolder;
    std::vector<FolderPtr> stackCalls;  // the back is the top

    DebugMenu() = default;
    DebugMenu(const DebugMenu&) = delete;  // the pages' actions point at this menu
    DebugMenu& operator=(const DebugMenu&) = delete;

    // Draws the page on top of the stack.
    void Show() {
        if (!stackCalls.empty()) stackCalls.back()->Show();
    }
    // The main page is shown next; the pages below it stay on the stack.
    void Reset() { stackCalls.push_back(mainMenuFolder); }

protected:
    // A page whose button opens it; its children must have their actions already.
    FolderPtr Page(std::string name, std::vector<FolderPtr> children) {
        auto page = std::make_shared<Folder>(std::move(name), std::move(children));
        std::weak_ptr<Folder> self = page;
        page->click = [this, self] {
            if (auto opened = self.lock()) stackCalls.push_back(std::move(opened));
        };
        return page;
    }
    // A leaf whose button runs `action`.
    static FolderPtr Action(std::string name, std::function<void()> action) {
        return std::make_shared<Folder>(std::move(name), std::vector<FolderPtr>{}, std::move(action));
    }
    // Makes `main` the root, alone on the stack.
    void Open(FolderPtr main) {
        mainMenuFolder = std::move(main);
        stackCalls = {mainMenuFolder};
    }

    // The one "Back" entry that every page but the main one starts with.
    const FolderPtr back = Action("Back", [this] {
        if (!stackCalls.empty()) stackCalls.pop_back();
    });
};

}  // namespace CustomCode
