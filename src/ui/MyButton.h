// The app's one button: it shrinks under a finger and turns grey while disabled. Buttons.h puts one on a screen.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/widgets/MenuItem.h"
#include "ui/Palette.h"

class SkeletonAnimation;

class MyButton : public MenuItem {
public:
    static MyButton* create(std::string_view frameName);
    // Captions shrink to fit their button.
    static MyButton* create(std::string_view text, std::string_view frameName, const TextStyle& style = kCaptionStyle);
    static MyButton* create(std::string_view frameName, std::string_view text, Size size, float fontSize, Color color);
    // A field that is tapped to choose what it holds, its words at the left where a typed field's start.
    static MyButton* createField(std::string_view frameName, std::string_view text, Size size, float fontSize,
                                 Color color);
    static MyButton* createWithSprite(std::string_view iconFrame, std::string_view backgroundFrame);
    static MyButton* createWithSpine(const std::string& skeletonBase, std::string_view animationName);
    // An empty icon stands for real money, which has no discount here. Otherwise the discount is a tenth.
    static MyButton* createWithBuy(int price, std::string_view iconFrame, bool discount);
    static MyButton* createWithPropBuy(int price, std::string_view iconFrame, bool discount, int discountPrice);
    // Any node as a button of the node's content size.
    static MyButton* createWithNode(Node* content);

    // The caption, or the full price. A button with neither stays as it is.
    void setContent(std::string_view text);
    // The same in another colour, such as a chosen field's words after its hint.
    void setContent(std::string_view text, Color color);
    // A symbol inside the button's left end, with the caption moved over beside it, so that neither covers the other.
    void addSymbol(std::string_view frame);
    // Buttons side by side show their captions at one size, that of the smallest, and stay centred where they were.
    static void matchCaptions(std::initializer_list<MyButton*> buttons);
    SkeletonAnimation* getSkeletonAnimationNode() const { return skeletonAnimationNode; }
    void setDisabledColor(Color color) { disabledColor = color; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    explicit MyButton(Size size);

    Label* addCaption(std::string_view text, const TextStyle& style, Vec2 position);
    void addPriceIcon(std::string_view frame, float x, float height);
    void addDiscountedPrice(int price, int discountPrice);
    void runPressAction(float scale);

    Color normalColor = kWhite;
    Color disabledColor = Palette::kDisabled;
    Vec2 restScale{1, 1};
    Weak<Label> contentLabel;
    // Holds the caption, which a disabled button leaves untinted.
    Node* captionHolder_ = nullptr;
    TextStyle captionStyle_;
    SkeletonAnimation* skeletonAnimationNode = nullptr;
};
