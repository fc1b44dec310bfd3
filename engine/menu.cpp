// Menu and MenuItem: picture buttons. The menu's one listener swallows the touches it claims;
// the pressed item is looked up among the children again before use, so an item removed
// mid-touch is simply forgotten.
#include "engine/menu.h"

#include "engine/dispatcher.h"
#include "engine/engine.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// MenuItem

MenuItem::MenuItem(const std::string& normalFile, const std::string& selectedFile, Callback callback)
    : selected_(selectedFile), callback_(std::move(callback)) {
    setNormalImage(normalFile);
    if (!selected_.empty()) pictures().get(selected_);   // a missing one is reported at build time
}

const std::string& MenuItem::file() const {
    return selectedNow_ && !selected_.empty() ? selected_ : normal_;
}

void MenuItem::setNormalImage(const std::string& file) {
    normal_ = file;
    const Picture* pic = pictures().get(file);
    setContentSize(pic ? Size{static_cast<float>(pic->width), static_cast<float>(pic->height)} : Size{});
}

void MenuItem::setSelectedImage(const std::string& file) {
    selected_ = file;
    pictures().get(file);
}

void MenuItem::activate() {
    if (callback_) callback_(this);
}

// ---------------------------------------------------------------------------------------------
// Menu

Menu::Menu() {
    setIgnoresAnchorForPosition(true);
    setContentSize(director().windowSize());
}

std::unique_ptr<Menu> Menu::createWith(std::unique_ptr<MenuItem> item) {
    auto menu = create();
    if (item) menu->addItem(std::move(item));
    return menu;
}

MenuItem* Menu::addItem(std::unique_ptr<MenuItem> item, int z) { return addChild(std::move(item), z); }

// Topmost item first, so overlapping items behave as they are drawn.
MenuItem* Menu::itemAt(Vec2 world) const {
    const Vec2 local = toNodeSpace(world);
    const std::vector<Node*> kids = childrenInDrawOrder();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isEnabled() && item->isVisible() && item->boundingBox().contains(local)) return item;
    }
    return nullptr;
}

void Menu::onEnter() {
    Node::onEnter();
    if (listening_) return;
    listening_ = true;
    // The pressed item, if it is still one of ours.
    auto pressed = [this]() -> MenuItem* {
        for (const auto& c : children())
            if (c.get() == pressed_) return pressed_;
        pressed_ = nullptr;
        return nullptr;
    };
    addTouchListener({
        .onBegan = [this](Touch& t) {
            pressed_ = nullptr;
            if (!enabled_ || !isVisibleInTree()) return false;
            pressed_ = itemAt(t.location());
            if (!pressed_) return false;
            pressed_->setSelected(true);
            return true;
        },
        .onMoved = [this, pressed](Touch& t) {
            if (MenuItem* item = pressed()) item->setSelected(itemAt(t.location()) == item);
        },
        .onEnded = [this, pressed](Touch& t) {
            MenuItem* item = pressed();
            pressed_ = nullptr;
            if (!item) return;
            item->setSelected(false);
            if (itemAt(t.location()) == item) item->activate();
        },
        .onCancelled = [this, pressed](Touch&) {
            if (MenuItem* item = pressed()) item->setSelected(false);
            pressed_ = nullptr;
        },
        .swallow = true,
    });
}

}  // namespace qv
