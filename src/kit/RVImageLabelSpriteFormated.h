#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "kit/RVImageLabelSprite.h"

/// A label for a number, which can count up or down to a new one.
class RVImageLabelSpriteFormated : public RVImageLabelSprite {
public:
    /// The tag of the counting action.
    static constexpr int tagAction = 1;

    static RVImageLabelSpriteFormated* create(FileType fileType, Alignment alignment, unsigned maxLength = 0,
                                              unsigned remainder = 0);
    /// `mapDigits`, for chaining after `create`.
    RVImageLabelSpriteFormated* withDigits(std::string_view prefix, int numberOfZero = 0) {
        mapDigits(prefix, numberOfZero);
        return this;
    }

    /// The number last asked for, even while the count is on its way there.
    const std::string& getText() const override { return targetText_; }
    /// Shows the number at once. A count under way goes on.
    void setText(std::string_view text) override;
    /// Counts from the number last asked for, in place of any count under way.
    virtual void setText(std::string_view text, float seconds);
    /// Changes only what is on screen.
    void displayString(std::string_view text);

    /// Kept for the caller; they do not change what is shown.
    unsigned getMaxLength() const { return maxLength_; }
    void setMaxLength(unsigned length) { maxLength_ = length; }
    unsigned getRemainder() const { return remainder_; }
    void setRemainder(unsigned remainder) { remainder_ = remainder; }

private:
    std::string targetText_;
    unsigned maxLength_ = 0;
    unsigned remainder_ = 0;
};

/// The count. It runs on an `RVImageLabelSpriteFormated` only.
class RVImageLabelSpriteFromTo : public engine::IntervalAction {
public:
    static RVImageLabelSpriteFromTo* create(float seconds, std::int64_t from, std::int64_t to) {
        return engine::make<RVImageLabelSpriteFromTo>(seconds, from, to);
    }
    RVImageLabelSpriteFromTo(float seconds, std::int64_t from, std::int64_t to)
        : IntervalAction(seconds), from_(from), to_(to) {}

    RVImageLabelSpriteFromTo* reverse() const { return create(getSeconds(), to_, from_); }
    void update(float t) override;

private:
    std::int64_t from_;
    std::int64_t to_;
};
