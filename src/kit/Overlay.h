#pragma once

#include "engine/scene/Node.h"

/// A place for something that floats above every scene, and stays while scenes change.
class Overlay {
public:
    bool isShown() const { return host_ != nullptr; }

    /// `z` orders it among the other overlays. The content must be complete by now.
    void show(engine::Node* content, int z);
    void remove();

private:
    engine::Ref<engine::Node> host_;
};
