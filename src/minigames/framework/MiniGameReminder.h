#pragma once

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameSharedService.h"

/// The instructions of the chosen game (`globle_GameId`). Its start button replaces it by the game.
class MiniGameReminder : public MiniGameBaseLayer {
public:
    static engine::Scene* scene(int /*gameId*/);
    static MiniGameReminder* create() { return engine::makeAndInit<MiniGameReminder>(); }

    bool init() override;
    void closeReminder();

private:
    void initReminderLayer();
    void addNameBar();
    void addInstructions();
    void closeScene() const;

    engine::Ref<engine::Layer> topLayer_;
    int gameId_ = globle_GameId;
};
