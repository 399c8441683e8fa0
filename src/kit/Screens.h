#pragma once

#include "engine/scene/Layer.h"

// The screens that are opened from folders which cannot include them. Defined in app/. Each call builds a
// new one, which the caller shows.

engine::Scene* createTitleScene();
engine::Scene* createMapScene();
engine::Scene* createCareRoomScene();
engine::Scene* createDiningRoomScene();
engine::Scene* createBedroomScene();
engine::Scene* createFoodShopScene();
engine::Scene* createMiniGameHubScene();

engine::Node* createEnergyDialog();
