// The prop card's list: three plates to a row, each with the prop's name, a picture of what it is, and its price or
// the sign that the user has it already.
#include <fmt/format.h>

#include "screens/shop/PropPicture.h"
#include "screens/shop/ShopLayer.h"
#include "screens/shop/ShopRules.h"
#include "screens/shop/ShowPropLayer.h"
#include "ui/Kit.h"

namespace {

// The row count in addPropNode divides by the same 3, so the two have to change together.
constexpr int kColumns = 3;
constexpr float kFirstColumnX = 260;
constexpr float kColumnGap = 400;
// The glow behind a plate reaches the row's top, and the price under it the row's foot.
constexpr float kPlateY = 205;
constexpr float kRowHeight = ShopLayer::kPropRowHeight;
constexpr float kViewHeight = ShopLayer::kPropListSize.height;
// Measured from the plate, and negative so that the button hangs below the plate's lower edge.
constexpr float kBuyButtonY = -32;

constexpr TextStyle kNameStyle = TextStyle{46, {248, 219, 67}}.outlined({217, 116, 1}, 3).fit(256);
constexpr TextStyle kOwnedStyle = TextStyle{46, {247, 218, 67}}.outlined({110, 62, 35}, 3).fit(240);

std::string_view currencyPicture(CoinType coins) {
    switch (coins) {
        case CoinType::Star: return "star.png";
        case CoinType::Diamond: return "diamond.png";
        case CoinType::Money: return "";
    }
    // Reached for a currency number outside the enum; the button then gets no picture, as for
    // money.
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
    // An unknown subtype gives no answer, which leaves the decision to the record of owned props.
    return std::nullopt;
}

}  // namespace

void ShopLayer::addPropTableViewCell(Node* row, int index) {
    for (int column = 1; column <= kColumns; ++column) {
        // Columns count from 1, rows from 0: row 2, column 1 is place 6. With 7 goods that row
        // gets one plate, as places 7 and 8 are past the end.
        const std::size_t place = static_cast<std::size_t>(index) * kColumns + column - 1;
        if (place < goodsList.size()) addPropPlate(row, column, goodsList[place]);
    }
}

void ShopLayer::addPropPlate(Node* row, int column, const UserInfo::PropInfo& prop) {
    const Vec2 place{kFirstColumnX + (column - 1) * kColumnGap, kPlateY};
    // The glow behind the plate shows what the prop holds.
    addButton(addMenuTo(row), "shophalo01.png", place, [prop] { ShowPropLayer::open(prop); });
    auto* plate = row->add(makeSprite("shophalo02.png"), place, 1);
    const float middle = plate->getWidth() / 2;
    Node* name = PropPicture::addName(plate, prop.propName, kNameStyle, 180);

    // Starts from the user's record. addPropPicture may overturn it for capacities and VIP time,
    // so it has to run before the choice between price and badge.
    bool isOwned = UserInfo::getInstance()->isShopPropOwn(prop.propId);
    addPropPicture(plate, prop, isOwned, name);

    if (!isOwned) {
        auto* button = MyButton::createWithPropBuy(prop.price, currencyPicture(prop.coinType), prop.isVipDiscount != 0,
                                                   prop.discountPrice);
        // The button keeps its own copy of the prop, independent of the prop's place in goodsList.
        addButton(plate, button, {middle, kBuyButtonY}, [this, prop] {
            if (prop.type == PropType::Vip)
                buyVIPCallback(prop);
            else
                buyPropCallback(prop);
        });
        return;
    }
    auto* badge = plate->add(makeSprite("buybtn.png"), {middle, kBuyButtonY});
    // Asked again because isOwned may have been overwritten: a capacity that is full without this
    // prop being recorded says it is at the limit, not that it is owned.
    const bool isRecorded = UserInfo::getInstance()->isShopPropOwn(prop.propId);
    badge->add(makeLabel(isRecorded ? Text::owned : Text::atLimit, kOwnedStyle), badge->getCenter());
}

Node* ShopLayer::addPropPicture(Sprite* plate, const UserInfo::PropInfo& prop, bool& isOwned, Node* name) {
    if (prop.type == PropType::Capacity) {
        // The user's present capacity outweighs the record in both directions, so a recorded prop
        // goes back on sale while there is room left.
        if (const auto isFull = isCapacityFull(ShopRules::leadingNumber(prop.info).value_or(0))) isOwned = *isFull;
    }
    if (prop.type == PropType::Vip) {
        // VIP time can be bought again and again, so it keeps its price even when the record lists
        // it.
        isOwned = false;
        name->setPosition({plate->getWidth() / 2, 150});
    }
    // The record is null for a book whose request failed or whose number can't be read.
    const auto readId = prop.type == PropType::Book ? ShopRules::leadingNumber(prop.info) : std::nullopt;
    return PropPicture::add(plate, prop, readId ? getReadStoryInfo(*readId) : nullptr,
                            [this](int itemId) { return getItemInfoById(itemId); });
}

void ShopLayer::propTableJump() {
    if (jumpPropInfo.empty()) return;
    const auto place = ShopRules::jumpTarget(goodsList, jumpPropInfo);
    if (!place) return;
    const int row = static_cast<int>(*place) / kColumns;
    const int rows = static_cast<int>((goodsList.size() + kColumns - 1) / kColumns);
    // Rows 0 and 1 fit the view of 680, so they need no scrolling. With 10 goods in 4 rows, place
    // 7 is in row 2: 3 * 340 is more than 680, and the offset is 1020 - 1360 = -340. The last row
    // gives offset 0.
    if ((row + 1) * kRowHeight > kViewHeight)
        propTableView->setContentOffset({0, (row + 1) * kRowHeight - rows * kRowHeight});
}

void ShopLayer::getImageBookCoverSuccess() {
    // A cover can arrive before initShop has made the list.
    if (propTableView) propTableView->reloadKeepingPlace();
}

std::string ShopLayer::getPropNameById(int propId) const {
    return ShopRules::propName(goodsList, readStoryList, propId);
}

UserInfo::ItemInfo ShopLayer::getItemInfoById(int itemId) const {
    // Holds just the items that picture a pack, collected with the goods; another id gives an
    // empty record.
    const auto item = std::ranges::find(packItemList, itemId, &UserInfo::ItemInfo::itemId);
    return item == packItemList.end() ? UserInfo::ItemInfo{} : *item;
}

// The pointer leads into readStoryList, so it is for use at once, not for keeping.
const UserInfo::ReadStoryInfo* ShopLayer::getReadStoryInfo(int readId) const {
    return ShopRules::findBook(readStoryList, readId);
}
