#pragma once

#include <optional>
#include <vector>

#include "minigames/framework/MiniGamePlayLayer.h"
#include "minigames/oddpicture/OddPictureRules.h"
#include "minigames/oddpicture/Picture.h"

/// Odd One Out: one picture of a grid differs from the rest, and tapping it is worth two points. Any tap on a
/// picture, right or wrong, brings a new grid. The play ends after 45 seconds.
class MiniGameFindDiffScene : public MiniGamePlayLayer {
public:
    static engine::Scene* scene();
    static MiniGameFindDiffScene* create() { return engine::makeAndInit<MiniGameFindDiffScene>(); }
    MiniGameFindDiffScene() : MiniGamePlayLayer(kOddPictureGameId) {}

    bool init() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addSelectFrame();
    void InitPicMatrix(PictureGrid grid);
    void addPicture(int number, PictureCell cell, PictureGrid grid);

    void pick(std::size_t index);
    void ChangMatrixStyle();

    /// Lies behind the pictures, so only its rim shows.
    engine::Ref<engine::Sprite> selectFrame_;
    std::vector<engine::Ref<Picture>> pictures_;
    std::size_t oddIndex_ = 0;
    int foundCount_ = 0;
    int lastPairId_ = -1;
    /// The frames since a pick, until the next grid is built.
    std::optional<int> rebuildFrames_;
};
