/*
 * AddAlbum comes first; its widgets go into the menu, which BindAlbum then connects to them.
 */
#pragma once

#include "frontend/menu/morvane_start_menu_manager.h"

namespace morvane {

CardAlbum::Widgets AddAlbum(Object& canvas, Object& menuFoot, AudioSource& click);
void BindAlbum(MorvaneStartMenuManager& menu, const CardAlbum::Widgets& widgets);

}  // namespace morvane
