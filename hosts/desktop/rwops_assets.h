// The SDL host reads the asset pack through SDL_RWops. On a phone SDL finds a relative path among
// the files packed into the app (there is no asset folder there); on a desktop the pack is a
// folder, and each file in it is opened as a regular file first, so a FIFO or a device in the
// pack never blocks the game.
#pragma once

#include <string>

#include "engine/asset_file.h"

qv::OpenedAsset openAssetThroughSdl(const std::string& path);

// From now on the engine and the drawing open every asset with openAssetThroughSdl().
void readAssetsThroughSdl();
