#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

/// A new try-out scene, by the name of its class; null when there is none of that name.
engine::Scene* createTryOutScene(std::string_view name);
