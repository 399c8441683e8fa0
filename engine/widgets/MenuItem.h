#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"

namespace engine {

/// Something to press in a `Menu`, anchored at its centre.
class MenuItem : public Node {
public:
    /// A function that takes the pressed item, or nothing.
    class Callback {
    public:
        Callback() = default;
        template <std::invocable<MenuItem*> F>
        Callback(F function) : function_(std::move(function)) {}
        template <std::invocable<> F>
        Callback(F function) : function_([function = std::move(function)](MenuItem*) { function(); }) {}

        void operator()(MenuItem* sender) const {
            if (function_) function_(sender);
        }

    private:
        std::function<void(MenuItem*)> function_;
    };

    explicit MenuItem(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Runs the callback, as a tap does.
    void activate();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True while a finger is on it.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    void describe(NodeFacts& facts) const override;

protected:
    /// Makes the look follow the two flags.
    virtual void showState() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button of pictures, which are its children at z 0. It has the size of the normal one, which also stands
/// in for any that it lacks. A selected picture that is just the normal one again is shown darker.
class ImageMenuItem : public MenuItem {
public:
    static ImageMenuItem* create(std::string_view normal, std::string_view selected, Callback callback = {}) {
        return make<ImageMenuItem>(normal, selected, std::move(callback));
    }
    ImageMenuItem(std::string_view normal, std::string_view selected, Callback callback = {});

    /// An empty name means no picture.
    void setNormalPicture(std::string_view file);
    void setSelectedPicture(std::string_view file) { replace(selectedImage_, file); }
    /// The same picture whether it is pressed or not.
    void setPicture(std::string_view file);
    void setDisabledPicture(std::string_view file) { replace(disabledImage_, file); }
    Sprite* getNormalImage() const { return normalImage_; }
    Sprite* getSelectedImage() const { return selectedImage_; }

    bool passesColorTo(const Node& child) const override;
    void describe(NodeFacts& facts) const override;

protected:
    void showState() override;

private:
    void replace(Ref<Sprite>& image, std::string_view file);

    Ref<Sprite> normalImage_, selectedImage_, disabledImage_;
};

/// A text to press; it swells under the finger.
class LabelMenuItem : public MenuItem {
public:
    static LabelMenuItem* create(Label* label, Callback callback) {
        return make<LabelMenuItem>(label, std::move(callback));
    }
    LabelMenuItem(Label* label, Callback callback);

    Label* getLabel() const { return label_; }

    bool passesColorTo(const Node& child) const override { return &child == label_; }
    void describe(NodeFacts& facts) const override;

protected:
    void showState() override { label_->setScale(isSelected() ? 1.2f : 1.0f); }

private:
    Ref<Label> label_;
};

}  // namespace engine
