#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Condemned : std::vector<Object*> {};

}  // namespace

void Object::condemn() {
    if (!std::exchange(condemned_, true)) immortal<Condemned>().push_back(this);
}

void releaseDeadObjects() {
    auto& condemned = immortal<Condemned>();
    // By index: a destructor drops what its object held, which lengthens the list.
    for (std::size_t i = 0; i < condemned.size(); ++i) {
        Object* object = condemned[i];
        if (object->holders_ == 0) {
            delete object;
        } else {
            object->condemned_ = false;
        }
    }
    condemned.clear();
}

}  // namespace engine
