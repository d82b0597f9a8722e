// An item of a downloaded picture book. Its art lies in the book's folder, and it has no tricks and no tap action.
#pragma once

#include "items/Item.h"

class ImageBookItem : public Item {
public:
    // Never null. Art that is absent, or a folder that leads out of the books' folder, gives the stand-in picture.
    static ImageBookItem* create(const Record::ItemInfo& info, int trimPercent, std::string_view folder);

    void move() override;
    void playAnimation() override;

private:
    ImageBookItem() = default;

    bool addBookArt(std::string_view folder);
    int getCatalogueId() const override { return ItemId::kNone; }
};
