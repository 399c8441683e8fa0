#pragma once

// Measured from outside, on `scripts/play` with a new save. Needs an X display on which nothing else shows.

/// From the start of the JVM until the title is on the screen; the median of several launches.
double secondsToTitle();

/// All threads of the process, in percent of one core.
double minimisedCpuPercent();

/// The resident megabytes of the JVM without the game's library, which the playtest does not have.
double jvmMegabytes();
