#pragma once

namespace engine {

/// The one `T` of the process: made on first use and never destroyed, so it is still there whatever
/// order things end in. A class with a private constructor befriends this function.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
