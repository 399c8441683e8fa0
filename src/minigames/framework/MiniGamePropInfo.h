#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"

/// A prize that can be won in a gift box.
class MiniGamePropInfo : public engine::Object {
public:
    static MiniGamePropInfo* create() { return engine::make<MiniGamePropInfo>(); }

    const std::string& getPicName() const { return picture_; }
    void setPicName(std::string picture) { picture_ = std::move(picture); }
    /// The stored flag that marks the prize as owned.
    const std::string& getKeyName() const { return key_; }
    void setKeyName(std::string key) { key_ = std::move(key); }
    /// How many boxes to choose from.
    int getBoxNum() const { return boxes_; }
    void setBoxNum(int boxes) { boxes_ = boxes; }

private:
    std::string picture_;
    std::string key_;
    int boxes_ = 1;
};
