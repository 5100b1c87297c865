#pragma once

// The two slide navigators the demo host can show: the one whose pages the
// host builds as they come into view, and the one for fully built lessons.
// They differ in how they report a drop and recognise copied pages.
enum class DemoNavigatorKind { OnDemand, FullyLoaded };
