// After a scene change the page lets go of the browser's decoded pictures that neither the running
// scene nor a running transition's two scenes show (or may show), as the other renderers release
// their textures; a picture needed again later is decoded again from the memory file system.
#pragma once

namespace webhost {

void releasePicturesNotOnShow();   // each frame: does something only when the scenes on show changed

}  // namespace webhost
