#pragma once

#include "engine/widgets/Menu.h"
#include "minigames/framework/MiniGameBaseLayer.h"

/// Gift boxes to choose from, one of which holds the prize being played for. The back key does not reach it,
/// and no screen opens it.
class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    /// With 1, 2 or 3 boxes.
    static engine::Scene* scene(int boxCount);
    static MiniGameBoxScene* create() { return engine::makeAndInit<MiniGameBoxScene>(); }

    bool init() override;
    void update(float seconds) override;

    void OpenBox(engine::MenuItem* box);
    /// Pops the running scene, and after a win the one below it too.
    void DoneProcess();

private:
    enum class State { Offering, Moving, Opening, Revealing, Done };

    void InitBox(int boxCount);
    void enter(State state);
    void liftLid();
    void reveal();
    void awardPrize();

    engine::Ref<engine::Sprite> panel_;
    engine::Ref<engine::Sprite> openedBox_;
    engine::Ref<engine::Menu> doneMenu_;
    State state_ = State::Offering;
    int framesInState_ = 0;
    int winningTag_ = 0;
    bool won_ = false;
};
