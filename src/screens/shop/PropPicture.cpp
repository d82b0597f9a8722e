/*
 * Chooses a picture by the prop's type, makes it from bundled art, an item record or a local file,
 * and hangs it on the plate. Symbols and text titles stand near the plate's middle and leave its
 * face visible. Backgrounds, figures and covers are scaled into a box, lined up by their top edge,
 * and the plate's face is made clear. A cover that is not on the device is asked for, and a
 * default is shown meanwhile.
 */
#include "screens/shop/PropPicture.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "items/Item.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "screens/shop/ShopRules.h"
#include "ui/Kit.h"
#include "ui/StoryPictures.h"

namespace {

constexpr Size kPictureBox{190, 115};
constexpr Size kFigureBox{200, 115};
// A picture fitted into one of these boxes stands with its top here, a little under the name's board (62 high at
// y 180 of the plate), so that the board hides no head or sky; its foot stays clear of the price that overlaps the
// plate's foot.
constexpr float kRoomTop = 143;

constexpr TextStyle kBookTitleStyle = TextStyle{40, {248, 219, 67}}.outlined({217, 116, 1}, 3).wrap(200).fit(200, 150);

// A picture from a file when it is there; else a default cover, while `fetch` asks for the file.
Sprite* coverOrStandIn(const std::string& path, const std::function<void()>& fetch) {
    // The file is looked for at each call, so a cover that has arrived is used the next time the
    // picture is built. An empty path shows the default and asks for nothing.
    if (!path.empty() && Files::exists(path)) return makeSprite(path);
    if (!path.empty()) fetch();
    return makeSprite(Global::getRandomCover());
}

}  // namespace

namespace PropPicture {

Node* addName(Node* plate, std::string_view name, const TextStyle& style, float y) {
    auto* board = plate->add(makeSprite("shopnameboard.png"), {plate->getWidth() / 2, y}, 1);
    board->add(makeLabel(name, style), board->getCenter());
    return board;
}

Node* add(Sprite* plate, const UserInfo::PropInfo& prop, const UserInfo::ReadStoryInfo* book,
          const ItemLookup& lookUp) {
    const Vec2 middle{plate->getWidth() / 2, plate->getHeight() / 2 - 20};
    // Gives the centre of a picture from its drawn height, so that all tops meet the same line: a
    // height of 115 puts the centre at 85.5 and the foot at 28, a height of 80 puts them at 103
    // and 63.
    const auto underName = [&](float height) { return Vec2{middle.x, kRoomTop - height / 2}; };
    const auto addFitted = [&](Sprite* picture) {
        // Scaling must come before the bounding box is read, since the place depends on the height
        // as drawn.
        Global::setScale(picture, kPictureBox);
        plate->setOpacity(0);
        return plate->add(picture, underName(picture->getBoundingBox().size.height));
    };
    const auto addBackground = [&](int storyBgId) { return addFitted(makeSprite(Global::getStoryBgPath(storyBgId))); };

    switch (prop.type) {
        case PropType::Capacity: {
            // Subtype 3 gives prop03.png; text without a leading number gives prop00.png.
            const int subtype = ShopRules::leadingNumber(prop.info).value_or(0);
            return plate->add(makeSprite(fmt::format("prop{:02}.png", subtype)), middle + Vec2{10, 0});
        }
        case PropType::Pack: {
            const auto picture = ShopRules::part(prop.photoInfo);
            if (!picture) return nullptr;
            if (picture->kind == ShopRules::kPictureBackground) return addBackground(picture->id);
            if (picture->kind != ShopRules::kPictureItem) return nullptr;
            const auto record = lookUp(picture->id);
            // The lookup returns a record by value and cannot return null, so a record whose id
            // differs from the one asked for counts as not found.
            auto* figure = record.itemId == picture->id ? Item::create(record, 100) : nullptr;
            // An item that the catalogue lacks shows the missing-art picture.
            if (!figure) figure = Item::createStandIn(picture->id, 100);
            // The smaller ratio wins, so the whole figure fits: one of 400 by 100 gets min(0.5,
            // 1.15) = 0.5 and is drawn 50 high. A small figure is enlarged: 100 by 50 gets 2.
            // Raising each side to at least 1 keeps an empty figure from dividing by zero.
            const Size size = figure->getContentSize();
            const float scale =
                std::min(kFigureBox.width / std::max(size.width, 1.f), kFigureBox.height / std::max(size.height, 1.f));
            figure->setScale(scale);
            figure->setItemScale(scale);
            plate->setOpacity(0);
            return plate->add(figure, underName(size.height * scale));
        }
        case PropType::Background: {
            const auto storyBgId = ShopRules::leadingNumber(prop.info);
            return storyBgId ? addBackground(*storyBgId) : nullptr;
        }
        case PropType::Book: {
            if (!book) return nullptr;
            if (book->type == ReadStoryType::Text) return plate->add(makeLabel(book->title, kBookTitleStyle), middle);
            // Of the books, only text ones and picture books to read have a picture; other types
            // give null.
            if (book->type != ReadStoryType::PictureBookToRead) return nullptr;
            const std::string cover = LocalFileLayout::readFile(fmt::format("tooling_{}.png", book->fileId));
            return addFitted(coverOrStandIn(cover, [fileId = book->fileId] {
                NetworkUtil::getInstance()->getImageBookCover(fmt::format("tooling_{}.jpg", fileId));
            }));
        }
        case PropType::Vip: return plate->add(makeSprite("vipbig01.png"), middle - Vec2{0, 20});
        case PropType::StorySet: {
            const std::string storyId = ShopRules::setCoverStory(prop.photoInfo);
            if (storyId.empty()) return nullptr;
            return addFitted(coverOrStandIn(LocalFileLayout::cover(storyId), [storyId] {
                NetworkUtil::getInstance()->getPicture(LocalFileLayout::coverName(storyId));
            }));
        }
        // These are listed instead of a default case, so a compiler can warn when a new type is
        // not handled. The return after the switch covers a value outside the enum.
        case PropType::None:
        case PropType::NotSold: return nullptr;
    }
    return nullptr;
}

}  // namespace PropPicture
