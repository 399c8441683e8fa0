#pragma once

#include "engine/scene/Node.h"

// How the overlays call a game back. They do not own it, and skip a null one.

class MiniGameTapLayerFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameTapLayerFinishedDelegate() = default;
};

class MiniGameCountDownFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameCountDownFinishedDelegate() = default;
};

class MiniGameGameOverDelegate {
public:
    /// Stores the best score, works out the coins and shows the result panel.
    virtual void ToResult() = 0;

protected:
    ~MiniGameGameOverDelegate() = default;
};

class MiniGamePurchaseFinishedDelegate {
public:
    virtual void purchaseFinished(engine::Node* sender) = 0;

protected:
    ~MiniGamePurchaseFinishedDelegate() = default;
};
