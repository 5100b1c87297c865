/*
 * Holds the out-of-line default destructor of DemoCanvasTool.
 */
#include "democanvastool.h"

DemoCanvasTool::~DemoCanvasTool() = default;
