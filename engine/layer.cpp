// Layer, ColorLayer and Scene. Layers register their built-in listeners once, on first enable;
// switching them off later only mutes them, so the node keeps its other listeners.
#include "engine/layer.h"

#include "engine/engine.h"

namespace qv {

Layer::Layer() {
    setIgnoresAnchorForPosition(true);
    setContentSize(director().windowSize());
}

void Layer::setTouchEnabled(bool on) {
    if (on && !touchEnabled_ && !touchListenerAdded_) {
        touchListenerAdded_ = true;
        addTouchListener({
            .onBegan = [this](Touch& t) { return touchEnabled_ && onTouchBegan(t); },
            .onMoved = [this](Touch& t) { if (touchEnabled_) onTouchMoved(t); },
            .onEnded = [this](Touch& t) { if (touchEnabled_) onTouchEnded(t); },
            .onCancelled = [this](Touch& t) { if (touchEnabled_) onTouchCancelled(t); },
            .swallow = false,
        });
    }
    touchEnabled_ = on;
}

void Layer::setKeypadEnabled(bool on) {
    if (on && !keypadEnabled_ && !keyListenerAdded_) {
        keyListenerAdded_ = true;
        addKeyListener({
            .onPressed = [this](int code) { if (keypadEnabled_) onKeyPressed(code); },
            .onReleased = [this](int code) { if (keypadEnabled_) onKeyReleased(code); },
        });
    }
    keypadEnabled_ = on;
}

ColorLayer::ColorLayer(Color4 color, float width, float height) : color_(color) {
    setContentSize({width, height});
    setOpacity(color.a);
}

Scene::Scene() {
    setIgnoresAnchorForPosition(true);
    setContentSize(director().windowSize());
}

const std::string& Scene::gameClass() const {
    static const std::string kNone;
    for (const auto& c : children())
        if (!c->className().empty()) return c->className();
    return kNone;
}

}  // namespace qv
