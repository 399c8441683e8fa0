#pragma once

#include "kit/WZKeyPadScence.h"

/// The base of every mini-game screen: the back key asks for the exit confirmation.
class MiniGameBaseLayer : public WZKeyPadScence {};
