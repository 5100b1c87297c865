#pragma once

#include "gallerycamera.h"

class DemoWindow;

// The gallery's views of the title bar, its menus, the file menu and a page
// drawn on with the pens.
GallerySteps titleBarGallerySteps(DemoWindow *window, const GalleryCamera &camera);
