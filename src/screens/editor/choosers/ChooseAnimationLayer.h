// Lets the child pick what a placed character does in the story, from a live preview of each animation.
#pragma once

#include <span>
#include <string_view>

#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class Item;
class ListView;
class MenuItem;

class ChooseAnimationLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ChooseAnimation;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // Show it under ScreenTag::ChooseAnimation.
    static ChooseAnimationLayer* create(Item* item) { return new ChooseAnimationLayer(item); }

private:
    explicit ChooseAnimationLayer(Item* item);
    ~ChooseAnimationLayer() override;

    void buildRow(Node* row, int rowIndex);
    void addPreview(Node* button, std::string_view name) const;
    void selectAnimationCallback(std::string_view name);
    void leave();

    const Strong<Item> item_;
    const std::span<const std::string_view> animationNameList;
    std::string_view selectAnimationName;  // Empty while nothing is ticked.
    ListView* table_ = nullptr;
    MenuItem* sureButton = nullptr;
    Weak<Node> guideAnimationButton;
};
