// The base of the characters: one skeleton, whose animations tell the character when they end and what happens in them.
#pragma once

#include <initializer_list>

#include "items/Item.h"

class Character : public Item {
public:
    // The second half of creation. Item::create is the way to get a character.
    static Character* build(Character* character, const Record::ItemInfo& info, int trimPercent);

    void move() final;
    void stopMove() override;
    void checkCollision() final;

protected:
    using Mix = std::pair<std::string_view, std::string_view>;

    Character() = default;

    // None of these is called for a character whose art is missing.
    // The skeleton has been added: mixes, offsets and sizes.
    virtual void setUp() {}
    virtual void start() = 0;
    virtual void rest() {}
    virtual void onTap() = 0;
    virtual void onAnimationEnd(const std::string& /*animation*/) {}
    virtual void onEvent(const std::string& /*event*/) {}

    void setMixes(std::initializer_list<Mix> mixes);
    void setMixesBothWays(std::initializer_list<Mix> mixes);
    // From the setup pose, one after the other. Only the last one loops.
    void playThenLoop(std::initializer_list<std::string_view> animations);
    bool isTouched() const;

private:
    void addItem() final;
};
