// Turns the layers of a recipe into SVG.
#pragma once

#include <functional>
#include <span>

#include "assets/drawing/Icons.h"
#include "assets/drawing/Palette.h"
#include "assets/drawing/Picture.h"

namespace assets {

// What layers can draw on.
struct Stock {
    Path folder;  // of the recipes and their SVG files
    Icons icons;
    Palette palette;
    std::function<Picture(const Clause& use)> findPicture;
};

class Painter {
public:
    // `head` gives the name and the size as its arguments; its options act on the picture as a whole.
    static Picture paint(const Stock& stock, const Clause& head, std::span<const Clause> layers);

private:
    using Draw = std::string (Painter::*)(const Clause&, Box);

    explicit Painter(const Stock& stock) : stock_(stock) {}

    // Takes layers from the front, up to the end of their group.
    std::string drawLayers(std::span<const Clause>& layers, Box box);
    std::string drawLayer(const Clause& layer, Box outer, std::span<const Clause>& following);

    std::string drawRect(const Clause& layer, Box box);
    std::string drawEllipse(const Clause& layer, Box box);
    std::string drawStar(const Clause& layer, Box box);
    std::string drawPath(const Clause& layer, Box box);
    std::string drawText(const Clause& layer, Box box);
    std::string drawIcon(const Clause& layer, Box box);
    std::string drawSvg(const Clause& layer, Box box);
    std::string drawUse(const Clause& layer, Box box);
    std::string drawQr(const Clause& layer, Box box);

    std::string shape(const Clause& layer, Box box, const std::string& element);
    std::string paintOf(const Clause& layer, const std::string& text);
    std::string colorOf(const Clause& layer, std::string_view text) const;
    std::string embedded(std::string foreign);
    std::string newId();

    std::string clipped(const Clause& layer, Box box, std::string drawing);
    std::string filtered(const Clause& layer, Box box, std::string drawing);
    std::string placed(const Clause& layer, Box outer, const std::string& drawing) const;

    const Stock& stock_;
    std::string definitions_;
    int idCount_ = 0;
    bool hasWords_ = false;
};

// The fragment with its ids made unique, so that it can stand beside others in one document.
std::string withIdPrefix(std::string svg, const std::string& prefix);

}  // namespace assets
