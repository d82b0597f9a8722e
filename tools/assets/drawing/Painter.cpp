// What every layer shares: its box, its place, its clipping and its colour effects.
#include "assets/drawing/Painter.h"

#include <fmt/format.h>

namespace assets {
namespace {

// A rectangle far larger than a picture. Joined with an area under the even-odd rule, it leaves
// that area as a hole.
constexpr std::string_view kEverywhere = "M-9000-9000H9000V9000H-9000Z";

// The box starts as the outer one or the layer's "size", then "w" and "h" replace its sides, and
// the inset comes off both ends last. A size of 100 x 60 with w 80 and inset 5 gives 70 x 50. On a
// text layer "size" is not taken as a box.
Box boxOf(const Clause& layer, Box outer) {
    const Numbers numbers(layer, outer);
    const auto size = layer.word == "text" ? std::nullopt : layer.option("size");
    const Box box = size ? numbers.size(*size) : outer;
    const double inset = numbers.option("inset", 0);
    return {numbers.option("w", box.width) - 2 * inset, numbers.option("h", box.height) - 2 * inset};
}

// Corners in percent of the box from its top left; two corners make a rectangle.
std::string polygon(const Clause& layer, Box box, const std::string& text) {
    auto values = Numbers(layer).list(text);
    if (values.size() < 4 || values.size() % 2 != 0) layer.fail("an area needs pairs of numbers");
    // Expands two opposite corners to four in order around the rectangle. In a box of 200 x 100,
    // "25 0 75 100" runs from -50, -50 to 50, 50, measured from the centre.
    if (values.size() == 4)
        values = {values[0], values[1], values[2], values[1], values[2], values[3], values[0], values[3]};
    std::string path = "M";
    for (size_t index = 0; index < values.size(); index += 2)
        path += fmt::format("{:g} {:g} ", (values[index] / 100 - 0.5) * box.width,
                            (values[index + 1] / 100 - 0.5) * box.height);
    return path + "Z";
}

std::string colorMatrix(std::string_view type, const std::string& values) {
    return fmt::format(R"(<feColorMatrix type="{}" values="{}"/>)", type, values);
}

}  // namespace

// Draws the layers, then treats the head like one more layer: its clipping, effects and placement
// apply to the whole picture. The definitions are put in last, once clipping and filtering have
// added theirs.
Picture Painter::paint(const Stock& stock, const Clause& head, std::span<const Clause> layers) {
    Picture picture{head.argument(0, "name"), head.origin, Numbers(head).size(head.argument(1, "size"))};
    picture.density = Numbers(head).option("density", 1);
    picture.reducedBy = static_cast<int>(Numbers(head).option("reduced", 0));
    // 0 stands for no reduced copy, and a factor of 1 would not reduce anything.
    if (picture.reducedBy < 0 || picture.reducedBy == 1) head.fail("a reduced copy is 2 or more times smaller");

    // Ids are counted per painter, so they are unique within one picture but repeat between
    // pictures; joining pictures in one SVG takes withIdPrefix.
    Painter painter(stock);
    std::string drawing = painter.drawLayers(layers, picture.size);
    // Drawing stops early just at an "ungroup", so a layer left over here is one that closes
    // nothing.
    if (!layers.empty()) layers[0].fail("no group is open");
    drawing = painter.filtered(head, picture.size, painter.clipped(head, picture.size, std::move(drawing)));
    picture.body = fmt::format("<defs>{}</defs>{}", painter.definitions_, painter.placed(head, picture.size, drawing));
    picture.hasWords = painter.hasWords_;
    // Must follow all reading of the head's options, or those read later would count as unread.
    head.checkAllRead();
    return picture;
}

// Consumes layers from the front of the caller's span up to an "ungroup", which it leaves for the
// caller to handle.
std::string Painter::drawLayers(std::span<const Clause>& layers, Box box) {
    std::string drawing;
    while (!layers.empty() && layers[0].word != "ungroup") {
        const Clause& layer = layers[0];
        // The layer is taken off before it is drawn, because a group goes on consuming from the
        // same span.
        layers = layers.subspan(1);
        drawing += drawLayer(layer, box, layers);
        layer.checkAllRead();
    }
    return drawing;
}

// Clipping and effects are measured on the layer's own box, but its placement on the box around
// it. The order matters too: effects come after clipping, so a shadow follows the cut outline and
// is not cut off itself.
std::string Painter::drawLayer(const Clause& layer, Box outer, std::span<const Clause>& following) {
    static const std::map<std::string_view, Draw> kKinds{
        {"rect", &Painter::drawRect}, {"ellipse", &Painter::drawEllipse}, {"star", &Painter::drawStar},
        {"path", &Painter::drawPath}, {"text", &Painter::drawText},       {"icon", &Painter::drawIcon},
        {"svg", &Painter::drawSvg},   {"use", &Painter::drawUse},         {"qr", &Painter::drawQr},
    };
    const Box box = boxOf(layer, outer);
    std::string drawing;
    if (layer.word == "group") {
        // The children get the group's box as their outer one and are consumed by this call,
        // nested groups included.
        drawing = drawLayers(following, box);
        // Skips the closing "ungroup". A group that is never closed runs to the end of the layers.
        if (!following.empty()) following = following.subspan(1);
    } else if (const auto kind = kKinds.find(layer.word); kind != kKinds.end()) {
        drawing = (this->*kind->second)(layer, box);
    } else {
        layer.fail("there is no such layer or template");
    }
    return placed(layer, outer, filtered(layer, box, clipped(layer, box, std::move(drawing))));
}

// Wraps the drawing once per clip, so what remains is the part inside all of them.
std::string Painter::clipped(const Clause& layer, Box box, std::string drawing) {
    const auto clipTo = [&](const std::string& shape) {
        const std::string id = newId();
        definitions_ += fmt::format(R"(<clipPath id="{}">{}</clipPath>)", id, shape);
        // Shapes that are cut one by one show through each other along the edge, so they are merged first.
        drawing = fmt::format(R"svg(<g clip-path="url(#{})"><g style="isolation:isolate">{}</g></g>)svg", id, drawing);
    };
    if (const auto radius = layer.option("clip"))
        clipTo(fmt::format(R"(<rect x="{:g}" y="{:g}" width="{:g}" height="{:g}" rx="{:g}"/>)", -box.width / 2,
                           -box.height / 2, box.width, box.height, Numbers(layer, box).evaluate(*radius)));
    if (const auto area = layer.option("keep")) clipTo(fmt::format(R"(<path d="{}"/>)", polygon(layer, box, *area)));
    // The areas are cut one after another. In a single even-odd path, the overlap of two areas
    // would show again.
    if (const auto areas = layer.option("cut"))
        for (const std::string& area : split(*areas, ";"))
            clipTo(fmt::format(R"(<path clip-rule="evenodd" d="{}{}"/>)", kEverywhere, polygon(layer, box, area)));
    return drawing;
}

// Collects filter steps that each work on the result of the one before, so their order here is the
// order of the effects. Options at their neutral value add no step.
std::string Painter::filtered(const Clause& layer, Box box, std::string drawing) {
    const Numbers numbers(layer, box);
    std::string steps;
    if (const double hue = numbers.option("hue", 0); hue != 0) steps += colorMatrix("hueRotate", fmt::to_string(hue));
    if (const double saturation = numbers.option("saturation", 1); saturation != 1)
        steps += colorMatrix("saturate", fmt::to_string(saturation));
    if (const double brightness = numbers.option("brightness", 1); brightness != 1)
        steps += colorMatrix("matrix", fmt::format("{0} 0 0 0 0 0 {0} 0 0 0 0 0 {0} 0 0 0 0 0 1 0", brightness));
    if (const auto text = layer.option("tint")) {
        const Color tint = stock_.palette.color(*text, layer);
        // Mixes each channel with the tint by its alpha and keeps the layer's own transparency.
        // With alpha 0.25 and a tint red of 1, a red of 0.4 becomes 0.4 * 0.75 + 0.25 = 0.55.
        steps +=
            colorMatrix("matrix", fmt::format("{0} 0 0 0 {1} 0 {0} 0 0 {2} 0 0 {0} 0 {3} 0 0 0 1 0", 1 - tint.alpha,
                                              tint.red * tint.alpha, tint.green * tint.alpha, tint.blue * tint.alpha));
    }
    if (const double blur = numbers.option("blur", 0); blur > 0)
        steps += fmt::format(R"(<feGaussianBlur stdDeviation="{:g}"/>)", blur);
    if (const double drop = numbers.option("shadow", 0); drop > 0)
        steps += fmt::format(
            R"(<feOffset result="a"/><feColorMatrix values="0 0 0 0 .27 0 0 0 0 .16 0 0 0 0 .05 0 0 0 .35 0"/>)"
            R"(<feGaussianBlur stdDeviation="{:g}"/><feOffset dy="{:g}" result="b"/>)"
            R"(<feComposite in="a" in2="b"/>)",
            drop / 2, drop);
    // Without effects the drawing stays unwrapped and no id is used up.
    if (steps.empty()) return drawing;

    const std::string id = newId();
    // The fixed region is wide enough that blur and shadow are not cropped near the shape's
    // bounding box, as they could be by default. SVG filters compute in linear RGB unless told
    // otherwise, which would shift the colours.
    definitions_ += fmt::format(R"(<filter id="{}" filterUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" )"
                                R"(height="8000" color-interpolation-filters="sRGB">{}</filter>)",
                                id, steps);
    return fmt::format(R"svg(<g filter="url(#{})">{}</g>)svg", id, drawing);
}

// SVG applies the transforms from right to left, so the layer is scaled and rotated around its own
// centre before it moves. Recipes count y upwards, hence the minus.
std::string Painter::placed(const Clause& layer, Box outer, const std::string& drawing) const {
    const Numbers numbers(layer, outer);
    const std::string flip = layer.option("flip", "");
    if (!flip.empty() && flip != "x" && flip != "y" && flip != "xy") layer.fail("flip is x, y or xy");
    const Box scale = numbers.size(layer.option("scale", "1"));
    return fmt::format(R"svg(<g transform="translate({:g} {:g})rotate({:g})scale({:g} {:g})" opacity="{:g}">{}</g>)svg",
                       numbers.option("x", 0), -numbers.option("y", 0), numbers.option("rotate", 0),
                       flip.starts_with('x') ? -scale.width : scale.width,
                       flip.ends_with('y') ? -scale.height : scale.height, numbers.option("opacity", 1), drawing);
}

std::string Painter::colorOf(const Clause& layer, std::string_view text) const {
    return stock_.palette.color(text, layer).css();
}

// "a..b" runs from top to bottom, "a>b" from left to right and "a*b" from the centre outwards.
std::string Painter::paintOf(const Clause& layer, const std::string& text) {
    struct Gradient {
        std::string_view separator, element, direction;
    };
    // A linear gradient runs from left to right by default, so that one needs no direction.
    static constexpr Gradient kGradients[] = {
        {"..", "linearGradient", R"(x2="0" y2="1")"}, {">", "linearGradient", ""}, {"*", "radialGradient", ""}};
    // The first separator that splits the text decides the kind; a text without any is a plain
    // colour.
    for (const Gradient& gradient : kGradients) {
        const auto colors = split(text, gradient.separator);
        if (colors.size() < 2) continue;
        std::string stops;
        // Stops are spread evenly: three colours sit at 0, 0.5 and 1. At least two colours are
        // certain here, so the divisor is not zero.
        for (size_t index = 0; index < colors.size(); ++index)
            stops += fmt::format(R"(<stop offset="{:g}" stop-color="{}"/>)", index / (colors.size() - 1.0),
                                 colorOf(layer, colors[index]));
        const std::string id = newId();
        definitions_ += fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", gradient.element, id, gradient.direction, stops);
        return fmt::format("url(#{})", id);
    }
    return colorOf(layer, text);
}

// A fresh prefix per call lets the same fragment be embedded twice without its ids clashing.
std::string Painter::embedded(std::string foreign) {
    return withIdPrefix(std::move(foreign), newId() + "-");
}

std::string Painter::newId() {
    return fmt::format("i{}", ++idCount_);
}

// Renames ids together with the references to them, so links inside the fragment keep working:
// with the prefix "hand-", both id="i1" and url(#i1) turn to "hand-i1". The space before id keeps
// longer attribute names that end in it untouched, and links that do not start with # stay as they
// are.
std::string withIdPrefix(std::string svg, const std::string& prefix) {
    for (const std::string mention : {" id=\"", "url(#", "href=\"#"}) replaceAll(svg, mention, mention + prefix);
    return svg;
}

}  // namespace assets
