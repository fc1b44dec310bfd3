// Menu and MenuItem: tappable picture buttons.
// A menu claims a touch when it is enabled, it and its ancestors are visible, and an enabled
// item's bounding box (in the menu's space) contains the point; it swallows what it claims.
// The item's call-back runs when that touch ends inside the same item. A disabled menu claims
// nothing, so the touch goes on to the listeners below it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

namespace qv {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;
    MenuItem(const std::string& normalFile, const std::string& selectedFile, Callback callback);
    static std::unique_ptr<MenuItem> create(const std::string& normal, const std::string& selected, Callback cb) {
        return std::make_unique<MenuItem>(normal, selected, std::move(cb));
    }
    const char* typeName() const override { return "item"; }

    const std::string& file() const;               // the picture shown now (selected while pressed)
    const std::string& normalFile() const { return normal_; }
    const std::string& selectedFile() const { return selected_; }
    void setNormalImage(const std::string& file);  // content size follows the normal picture
    void setSelectedImage(const std::string& file);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isSelected() const { return selectedNow_; }
    void setSelected(bool on) { selectedNow_ = on; }
    void activate();                               // runs the call-back

private:
    std::string normal_, selected_;
    Callback callback_;
    bool enabled_ = true;
    bool selectedNow_ = false;
};

class Menu : public Node {
public:
    Menu();
    static std::unique_ptr<Menu> create() { return std::make_unique<Menu>(); }
    // One-item menu, the game's usual button: the item at the menu's origin.
    static std::unique_ptr<Menu> createWith(std::unique_ptr<MenuItem> item);
    const char* typeName() const override { return "menu"; }

    MenuItem* addItem(std::unique_ptr<MenuItem> item, int z = 0);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

protected:
    void onEnter() override;   // registers the menu's swallowing touch listener once

private:
    MenuItem* itemAt(Vec2 world) const;
    bool enabled_ = true;
    bool listening_ = false;
    MenuItem* pressed_ = nullptr;
};

}  // namespace qv
