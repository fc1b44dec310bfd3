// Layer, ColorLayer and Scene: full-window containers.
// A layer's content size is the window size; its position is its bottom-left corner and its
// anchor only the pivot of scale and rotation. A layer offers built-in touch handling (a
// one-by-one listener calling its on* handlers) and built-in keypad handling.
#pragma once

#include "engine/dispatcher.h"
#include "engine/node.h"

namespace qv {

class Layer : public Node {
public:
    Layer();
    const char* typeName() const override { return "layer"; }

    void setTouchEnabled(bool on);    // registers the built-in one-by-one listener (no swallowing)
    void setKeypadEnabled(bool on);   // registers the built-in keyboard listener

    // Built-in handlers
    virtual bool onTouchBegan(Touch&) { return false; }
    virtual void onTouchMoved(Touch&) {}
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}
    virtual void onKeyPressed(int /*code*/) {}
    virtual void onKeyReleased(int /*code*/) {}

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool touchListenerAdded_ = false;   // registered once; switching off only mutes it
    bool keyListenerAdded_ = false;
};

class ColorLayer : public Layer {
public:
    ColorLayer(Color4 color, float width, float height);
    const char* typeName() const override { return "colorlayer"; }
    Color3 color() const { return {color_.r, color_.g, color_.b}; }
private:
    Color4 color_{};
};

class Scene : public Node {
public:
    Scene();
    const char* typeName() const override { return "scene"; }
    // The class of the game layer the scene holds (its first child with a class name), or empty.
    const std::string& gameClass() const;
};

}  // namespace qv
