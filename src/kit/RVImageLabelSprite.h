#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"

/// What the names of a label's pictures refer to.
enum class RVImageLabelSpriteFileType { File, SpriteFrame };

/// Which part of the text lies at the label's origin.
enum class RVImageLabelSpriteTextAlignment { Left, Center, Right };

/// A text drawn with one picture for each character, all of one width. The label has no size of its own; a
/// character without a picture is left out. Settings take effect with the next text.
class RVImageLabelSprite : public engine::Node {
public:
    using FileType = RVImageLabelSpriteFileType;
    using Alignment = RVImageLabelSpriteTextAlignment;

    static RVImageLabelSprite* node() { return engine::make<RVImageLabelSprite>(); }

    /// `character` is a text of one byte.
    void mapTextWithImageName(std::string_view character, std::string_view picture);
    /// Maps 0 to 9 to a series of pictures: the prefix, a number counting from `numberOfZero`, and ".png".
    void mapDigits(std::string_view prefix, int numberOfZero = 0);

    virtual const std::string& getText() const { return text_; }
    virtual void setText(std::string_view text) { setTextWithSpace(text, space_, fileType_, alignment_); }
    /// The spacing is kept; the file type and the alignment hold for this text only.
    void setTextWithSpace(std::string_view text, float space, FileType fileType, Alignment alignment);

    /// The anchor of each glyph, (0, 0) at first. Hides the node's own setter.
    void setAnchorPoint(engine::Vec2 anchor) { glyphAnchor_ = anchor; }
    /// Tints the glyphs now shown, but not those of later texts.
    void setColor(engine::Color color) override;

    float getSpace() const { return space_; }
    void setSpace(float points) { space_ = points; }
    FileType getFileType() const { return fileType_; }
    void setFileType(FileType fileType) { fileType_ = fileType; }
    Alignment getAlignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    int getImageLabelCount() const { return static_cast<int>(glyphs_.size()); }

    void describe(engine::NodeFacts& facts) const override;

private:
    std::vector<engine::Ref<engine::Sprite>> glyphs_;
    std::map<char, std::string> pictures_;
    engine::Vec2 glyphAnchor_;
    float space_ = 0;
    FileType fileType_ = FileType::File;
    Alignment alignment_ = Alignment::Left;
    std::string text_;
};
