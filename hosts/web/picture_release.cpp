/*
 * Sends the browser the paths of the pictures to keep, one per line, whenever the watch reports a
 * scene change.
 */
#include "hosts/web/picture_release.h"

#include <string>

#include "hosts/web/browser.h"
#include "render/frame_composition.h"

namespace webhost {

void releasePicturesNotOnShow() {
    static render::SceneChangeWatch watch;
    if (!watch.changed()) return;
    std::string kept;
    for (const auto& [path, picture] : render::picturesOf(render::scenesOnShow())) kept += path + '\n';
    qvjs_keepPictures(kept.c_str());
}

}  // namespace webhost
