// The prop card's list: three plates to a row, each with the prop's name, a picture of what it is, and its price or
// the sign that the user has it already.
#include <fmt/format.h>

#include "engine/files/Files.h"
#include "items/Item.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "screens/shop/ShopLayer.h"
#include "screens/shop/ShopRules.h"
#include "ui/Kit.h"
#include "ui/StoryPictures.h"

namespace {

constexpr int kColumns = 3;
constexpr float kFirstColumnX = 260;
constexpr float kColumnGap = 400;
constexpr float kPlateY = 230;
constexpr float kRowHeight = 370;
constexpr float kViewHeight = 680;
constexpr float kBuyButtonY = -65;
// Lower than the plate leaves below the name, so that the name stays clear.
constexpr Size kPictureBox{190, 115};
constexpr Size kFigureBox{200, 115};

constexpr TextStyle kNameStyle = TextStyle{46, {248, 219, 67}}.outlined({217, 116, 1}, 3).fit(280);
constexpr TextStyle kBookTitleStyle = TextStyle{40, {248, 219, 67}}.outlined({217, 116, 1}, 3).wrap(200).fit(200, 150);
constexpr TextStyle kOwnedStyle = TextStyle{46, {247, 218, 67}}.outlined({110, 62, 35}, 3).fit(240);

std::string_view currencyPicture(CoinType coins) {
    switch (coins) {
        case CoinType::Star: return "star.png";
        case CoinType::Diamond: return "diamond.png";
        case CoinType::Money: return "";
    }
    return "";
}

// Whether a capacity prop has reached what it can give.
std::optional<bool> isCapacityFull(int subtype) {
    const auto* user = UserInfo::getInstance();
    switch (static_cast<ShopRules::Capacity>(subtype)) {
        case ShopRules::Capacity::RecordTime: return user->getMaxRecordDuration() >= ShopRules::kRecordSecondsFull;
        case ShopRules::Capacity::StoryPages: return user->getMaxStoryPage() >= ShopRules::kStoryPagesFull;
        case ShopRules::Capacity::Uploads: return user->getMaxUploadStoryNum() >= ShopRules::kUploadsGranted;
    }
    return std::nullopt;
}

// A picture from a file when it is there; else a default cover, while `fetch` asks for the file.
Sprite* coverOrStandIn(const std::string& path, const std::function<void()>& fetch) {
    if (!path.empty() && Files::exists(path)) return makeSprite(path);
    if (!path.empty()) fetch();
    return makeSprite(Global::getRandomCover());
}

}  // namespace

void ShopLayer::addPropTableViewCell(Node* row, int index) {
    for (int column = 1; column <= kColumns; ++column) {
        const std::size_t place = static_cast<std::size_t>(index) * kColumns + column - 1;
        if (place < goodsList.size()) addPropPlate(row, column, goodsList[place]);
    }
}

void ShopLayer::addPropPlate(Node* row, int column, const UserInfo::PropInfo& prop) {
    const Vec2 place{kFirstColumnX + (column - 1) * kColumnGap, kPlateY};
    auto* plate = row->add(makeSprite("shophalo02.png"), place);
    const float middle = plate->getWidth() / 2;
    auto* name = plate->add(makeLabel(prop.propName, kNameStyle), {middle, 180}, 1);

    bool isOwned = UserInfo::getInstance()->isShopPropOwn(prop.propId);
    addPropPicture(plate, prop, isOwned, name);

    if (!isOwned) {
        auto* button = MyButton::createWithPropBuy(prop.price, currencyPicture(prop.coinType), prop.isVipDiscount != 0,
                                                   prop.discountPrice);
        addButton(plate, button, {middle, kBuyButtonY}, [this, prop] {
            if (prop.type == PropType::Vip)
                buyVIPCallback(prop);
            else
                buyPropCallback(prop);
        });
        return;
    }
    auto* badge = plate->add(makeSprite("buybtn.png"), {middle, kBuyButtonY});
    const bool isRecorded = UserInfo::getInstance()->isShopPropOwn(prop.propId);
    badge->add(makeLabel(isRecorded ? Text::owned : Text::atLimit, kOwnedStyle), badge->getCenter());
}

Node* ShopLayer::addPropPicture(Sprite* plate, const UserInfo::PropInfo& prop, bool& isOwned, Label* name) {
    const Vec2 middle{plate->getWidth() / 2, plate->getHeight() / 2 - 20};
    const auto addFitted = [&](Sprite* picture) {
        Global::setScale(picture, kPictureBox);
        plate->setOpacity(0);
        return plate->add(picture, middle);
    };
    const auto addBackground = [&](int storyBgId) { return addFitted(makeSprite(Global::getStoryBgPath(storyBgId))); };

    switch (prop.type) {
        case PropType::Capacity: {
            const int subtype = ShopRules::leadingNumber(prop.info).value_or(0);
            if (const auto isFull = isCapacityFull(subtype)) isOwned = *isFull;
            return plate->add(makeSprite(fmt::format("prop{:02}.png", subtype)), middle + Vec2{10, 0});
        }
        case PropType::Pack: {
            const auto picture = ShopRules::part(prop.photoInfo);
            if (!picture) return nullptr;
            if (picture->kind == ShopRules::kPictureBackground) return addBackground(picture->id);
            if (picture->kind != ShopRules::kPictureItem) return nullptr;
            const auto record = getItemInfoById(picture->id);
            auto* figure = record.itemId == picture->id ? Item::create(record, 100) : nullptr;
            // An item that the catalogue lacks shows the missing-art picture.
            if (!figure) figure = Item::createStandIn(picture->id, 100);
            const Size size = figure->getContentSize();
            const float scale =
                std::min(kFigureBox.width / std::max(size.width, 1.f), kFigureBox.height / std::max(size.height, 1.f));
            figure->setScale(scale);
            figure->setItemScale(scale);
            plate->setOpacity(0);
            return plate->add(figure, middle);
        }
        case PropType::Background: {
            const auto storyBgId = ShopRules::leadingNumber(prop.info);
            return storyBgId ? addBackground(*storyBgId) : nullptr;
        }
        case PropType::Book: {
            const auto readId = ShopRules::leadingNumber(prop.info);
            const auto* book = readId ? getReadStoryInfo(*readId) : nullptr;
            if (!book) return nullptr;
            if (book->type == ReadStoryType::Text) return plate->add(makeLabel(book->title, kBookTitleStyle), middle);
            if (book->type != ReadStoryType::PictureBookToRead) return nullptr;
            const std::string cover = LocalFileLayout::readFile(fmt::format("tooling_{}.png", book->fileId));
            return addFitted(coverOrStandIn(cover, [book] {
                NetworkUtil::getInstance()->getImageBookCover(fmt::format("tooling_{}.jpg", book->fileId));
            }));
        }
        case PropType::Vip:
            isOwned = false;
            name->setPosition({middle.x, 150});
            return plate->add(makeSprite("vipbig01.png"), middle - Vec2{0, 20});
        case PropType::StorySet: {
            const std::string storyId = ShopRules::setCoverStory(prop.photoInfo);
            if (storyId.empty()) return nullptr;
            return addFitted(coverOrStandIn(LocalFileLayout::cover(storyId), [storyId] {
                NetworkUtil::getInstance()->getPicture(LocalFileLayout::coverName(storyId));
            }));
        }
        case PropType::None:
        case PropType::NotSold: return nullptr;
    }
    return nullptr;
}

void ShopLayer::propTableJump() {
    if (jumpPropInfo.empty()) return;
    const auto place = ShopRules::jumpTarget(goodsList, jumpPropInfo);
    if (!place) return;
    const int row = static_cast<int>(*place) / kColumns;
    const int rows = static_cast<int>((goodsList.size() + kColumns - 1) / kColumns);
    if ((row + 1) * kRowHeight > kViewHeight)
        propTableView->setContentOffset({0, (row + 1) * kRowHeight - rows * kRowHeight});
}

void ShopLayer::getImageBookCoverSuccess() {
    if (propTableView) propTableView->reloadKeepingPlace();
}

std::string ShopLayer::getPropNameById(int propId) const {
    std::string name;
    for (const auto& good : goodsList) {
        if (good.propId != propId) continue;
        if (good.type != PropType::Book) {
            name = good.propName;
            continue;
        }
        const auto readId = ShopRules::leadingNumber(good.info);
        const auto* book = readId ? getReadStoryInfo(*readId) : nullptr;
        name = book ? book->title : "";
    }
    return name;
}

UserInfo::ItemInfo ShopLayer::getItemInfoById(int itemId) const {
    const auto item = std::ranges::find(packItemList, itemId, &UserInfo::ItemInfo::itemId);
    return item == packItemList.end() ? UserInfo::ItemInfo{} : *item;
}

const UserInfo::ReadStoryInfo* ShopLayer::getReadStoryInfo(int readId) const {
    const auto book = std::ranges::find(readStoryList, readId, &UserInfo::ReadStoryInfo::readId);
    return book == readStoryList.end() ? nullptr : &*book;
}
