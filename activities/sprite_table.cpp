// Sprite tables of the activity scenes.
#include "activities/sprite_table.h"

#include <cstdio>

namespace activity {

// out needs room for rows.size() pointers, since out[i] receives the sprite built from rows[i].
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

// Ends at scale 1 whatever the scale was before, and lasts twice seconds: 0.5 gives 1 s.
qv::ActionPtr pulse(float scale, double seconds) {
    return qv::act::sequence(qv::act::scaleTo(seconds, scale), qv::act::scaleTo(seconds, 1.0f));
}

// Both ends are included: 1 to 3 gives three names, and first above last gives none.
std::vector<std::string> numberedFiles(const char* pattern, int first, int last) {
    std::vector<std::string> files;
    for (int i = first; i <= last; ++i) {
        char name[128];
        // pattern must hold one int conversion; a name over 127 characters is cut.
        std::snprintf(name, sizeof name, pattern, i);
        files.emplace_back(name);
    }
    return files;
}

}  // namespace activity
