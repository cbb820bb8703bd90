#pragma once

/// Fills the runner framework's pools of logic records once, before the first run.
struct StaticPools {
    /// Segments 5, intersections 3, run zones 3; the content pools by their own preloads.
    static void Preload();
    /// Does nothing.
    static void Unload() {}
};
