// Sprite tables of the activity scenes.
#include "frame/sprite_table.h"

#include <cstdio>
#include <utility>

namespace table {

// Turns tables of picture rows into sprites on a layer, and builds the short actions and picture
// names that scenes use. Rows become children in table order, and out must have room for
// rows.size() pointers.
void addSprites(qv::Node& layer, std::span<const SpriteRow> rows, qv::Sprite** out) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const SpriteRow& r = rows[i];
        qv::Sprite* s = layer.addChild(qv::Sprite::create(r.file), r.z, r.tag);
        s->setPosition(r.x, r.y);
        s->setOpacity(r.opacity);
        s->setScale(r.scale);
        s->setRotation(r.rotation);
        s->setVisible(!r.hidden);
        out[i] = s;
    }
}

qv::ActionPtr pulse(float scale, double seconds) {
    // Ends at 1.0 whatever scale the node had before, so a sprite set up at 0.8 comes out larger.
    return qv::act::sequence(qv::act::scaleTo(seconds, scale), qv::act::scaleTo(seconds, 1.0f));
}

qv::ActionPtr oneStep(qv::ActionPtr step) {
    std::vector<qv::ActionPtr> steps;
    steps.push_back(std::move(step));
    return qv::act::sequence(std::move(steps));
}

std::string numberedFile(const char* pattern, int n) {
    char name[128];
    // A name over 127 characters is cut, not written past the buffer.
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::vector<std::string> numberedFiles(const char* pattern, int first, int last) {
    std::vector<std::string> files;
    for (int i = first; i <= last; ++i) files.push_back(numberedFile(pattern, i));
    return files;
}

}  // namespace table
