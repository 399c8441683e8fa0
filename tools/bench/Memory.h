#pragma once

/// Resident megabytes. With a software renderer the textures are among them.
struct MemoryFigures {
    /// Above a process that holds an empty GL window, after every screen has been visited at every age.
    double afterTour;
    /// Over a thousand more scene changes.
    double growth;
};

MemoryFigures measureMemory();
