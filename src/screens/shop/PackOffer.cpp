/*
 * Lays out one pack for sale at a given position from three pieces: a tile button, a plate drawn
 * in the same place, and the caller's price button lower down. Both buttons carry the same
 * callback, so a tap on either takes one path. The plate gets the name first, then a picture
 * layout chosen by kind and number, then the count as text.
 */
#include "screens/shop/PackOffer.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "screens/shop/PropPicture.h"
#include "ui/Kit.h"
#include "ui/MyButton.h"

namespace {

constexpr TextStyle kNameStyle = TextStyle{46, {248, 219, 67}}.outlined({217, 116, 1}, 3).fit(256);
constexpr TextStyle kCountStyle = TextStyle{46, {247, 218, 67}}.outlined({110, 62, 35}, 3).fit(180);
constexpr Vec2 kCountPlace{150, 45};
constexpr float kPriceDrop = 190;

// Where one, two or three pictures stand on a plate.
constexpr Vec2 kOne[] = {{108, 108}};
constexpr Vec2 kTwo[] = {{100, 115}, {140, 110}};
constexpr Vec2 kThree[] = {{125, 120}, {90, 100}, {160, 100}};
// Two or three coins are drawn smaller; wheat keeps its size, and two sheaves are one picture.
constexpr float kSmallCoin = 0.8f;

void addPictures(Node* plate, PackPicture picture, int imageCount) {
    // A number outside the range is pulled into it: 0 still shows one picture and 5 shows three.
    // The label is not affected, because it prints the offer's own count.
    const int count = std::clamp(imageCount, 1, 3);
    if (picture == PackPicture::Wheat && count < 3) {
        plate->add(makeSprite(count == 2 ? "wheat02.png" : "wheat01.png"), kOne[0]);
        return;
    }
    if (picture == PackPicture::Wheat) {
        for (const Vec2 place : kThree) plate->add(makeSprite("wheat01.png"), place);
        return;
    }
    const char* coin = picture == PackPicture::StarCoin ? "star.png" : "diamond.png";
    // The three arrays differ in length and so in type; turning each into a span gives the
    // conditional a single type. The spans stay valid because the arrays live as long as the
    // program.
    const std::span<const Vec2> places = count == 1   ? std::span<const Vec2>(kOne)
                                         : count == 2 ? std::span<const Vec2>(kTwo)
                                                      : std::span<const Vec2>(kThree);
    for (const Vec2 place : places) plate->add(makeSprite(coin, count == 1 ? 1 : kSmallCoin), place);
}

}  // namespace

void addPackOffer(Node* face, Vec2 position, const PackOffer& offer, MyButton* price,
                  const std::function<void()>& buy) {
    Menu* menu = addMenuTo(face, 1);
    addButton(menu, "shophalo01.png", position, buy);
    auto* plate = face->add(makeSprite("shophalo02.png"), position, 1);
    PropPicture::addName(plate, offer.name, kNameStyle, offer.nameY);
    addPictures(plate, offer.picture, offer.imageCount);
    plate->add(makeLabel(fmt::format("x{}", offer.count), kCountStyle), kCountPlace);
    // For a position with y 600 the price stands at y 410.
    addButton(menu, price, {position.x, position.y - kPriceDrop}, buy);
}
