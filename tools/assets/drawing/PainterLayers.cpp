// The kinds of layer. Each draws around the origin, in SVG's coordinates.
#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>

#include "assets/drawing/Lettering.h"
#include "assets/drawing/Painter.h"
#include "assets/recipe/Templates.h"

namespace assets {
namespace {

// The step from line to line as a multiple of the font size: at size 20 the lines stand 23 apart.
constexpr double kLineSpacing = 1.15;

// Works out each "{sum}" in path data.
std::string evaluateBraces(std::string data, const Clause& layer, Box box) {
    // Each round starts again at the first brace left, and the loop ends because the number put in
    // has no brace. The blanks around the number keep it from running into its neighbours:
    // "H{3+4}5" becomes "H 7 5", not "H75".
    for (size_t start; (start = data.find('{')) != data.npos;) {
        const size_t end = data.find('}', start);
        if (end == data.npos) layer.fail("a brace is not closed");
        const double value = Numbers(layer, box).evaluate(data.substr(start + 1, end - start - 1));
        data.replace(start, end + 1 - start, fmt::format(" {:g} ", value));
    }
    return data;
}

// The mask keeps bytes above 127 from reaching tolower as negative numbers, for which it is
// undefined.
std::string lowerCase(std::string text) {
    for (char& character : text) character = static_cast<char>(std::tolower(character & 0xFF));
    return text;
}

// Every drawing is scaled to lie within its box, unless fit= says "cover" or "stretch".
std::string fitted(const Clause& layer, Box natural, Box box, const std::string& drawing) {
    // Scaling keeps the origin in place, so the drawing has to be centred there already. A natural
    // size of 32 by 32 in a box of 100 by 50 gives the factors 3.125 and 1.5625: "within" takes
    // 1.5625 for both, "cover" takes 3.125 for both, and "stretch" keeps them apart. "ink" scales
    // like "within"; it differs only because drawIcon then passes a smaller natural size.
    Box scale{box.width / natural.width, box.height / natural.height};
    const std::string fit = layer.option("fit", "within");
    if (fit == "within" || fit == "ink")
        scale.width = scale.height = std::min(scale.width, scale.height);
    else if (fit == "cover")
        scale.width = scale.height = std::max(scale.width, scale.height);
    else if (fit != "stretch")
        layer.fail("fit is within, ink, cover or stretch");
    return fmt::format(R"svg(<g transform="scale({:g} {:g})">{}</g>)svg", scale.width, scale.height, drawing);
}

}  // namespace

// Adds fill and stroke to an element given as its tag name and attributes, without the angle
// brackets. A layer with neither option is filled white; one with just a stroke stays hollow.
std::string Painter::shape(const Clause& layer, Box box, const std::string& element) {
    const Numbers numbers(layer, box);
    const auto stroke = layer.option("stroke");
    std::string style = fmt::format(R"(fill="{}")", paintOf(layer, layer.option("fill", stroke ? "none" : "white")));
    style += fmt::format(R"( stroke="{}" stroke-width="{:g}" stroke-linejoin="round" stroke-linecap="round")",
                         stroke ? paintOf(layer, *stroke) : "none", numbers.option("line", 4));
    if (const auto dash = layer.option("dash"))
        style += fmt::format(R"( stroke-dasharray="{}")", fmt::join(numbers.list(*dash), " "));
    return fmt::format("<{} {}/>", element, style);
}

// The outline is one path that runs clockwise from the left edge, just below the top left corner.
// For a box of 100 by 40 with radius 10 it begins "M-50 -10a10 10 0 0 1 10 -10H40".
std::string Painter::drawRect(const Clause& layer, Box box) {
    auto radii = Numbers(layer, box).list(layer.option("radius", "0"));
    if (radii.size() != 1 && radii.size() != 4) layer.fail("radius is one number, or four from the top left clockwise");
    // A single radius applies to both ends of a side, so it may take half of the shorter side; one
    // of four may take all of it. In a box of 100 by 40 the limits are 20 and 40.
    const double longest = std::min(box.width, box.height) / (radii.size() == 1 ? 2 : 1);
    // One radius is repeated for the other three corners, and four stay as they are. The braces
    // pass a copy, not a reference into the vector that is being resized.
    radii.resize(4, double{radii[0]});
    for (double& radius : radii) radius = std::max(0.0, std::min(radius, longest));

    // The two signs give the direction in which the arc travels. A radius of 0 travels nowhere and
    // leaves a sharp corner.
    const auto corner = [](double radius, int right, int down) {
        return fmt::format("a{0:g} {0:g} 0 0 1 {1:g} {2:g}", radius, radius * right, radius * down);
    };
    const double x = box.width / 2;
    const double y = box.height / 2;
    return shape(layer, box,
                 fmt::format(R"(path d="M{:g} {:g}{}H{:g}{}V{:g}{}H{:g}{}Z")", -x, radii[0] - y,
                             corner(radii[0], 1, -1), x - radii[1], corner(radii[1], 1, 1), y - radii[2],
                             corner(radii[2], -1, 1), radii[3] - x, corner(radii[3], -1, -1)));
}

std::string Painter::drawEllipse(const Clause& layer, Box box) {
    return shape(layer, box, fmt::format(R"(ellipse rx="{:g}" ry="{:g}")", box.width / 2, box.height / 2));
}

// Even corners are tips on the ellipse within the box, odd ones are notches at `inner` times that
// distance. Angles run clockwise from the top. Five points in a box of 100 by 100 make ten corners
// 36 degrees apart, starting with "0.00,-50.00 14.69,-20.23".
std::string Painter::drawStar(const Clause& layer, Box box) {
    const Numbers numbers(layer, box);
    const int corners = 2 * static_cast<int>(numbers.option("points", 5));
    const double inner = numbers.option("inner", 0.5);
    std::string points;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / corners;
        const double reach = (corner % 2 == 0 ? 1 : inner) / 2;
        points +=
            fmt::format("{:.2f},{:.2f} ", std::sin(angle) * reach * box.width, -std::cos(angle) * reach * box.height);
    }
    return shape(layer, box, fmt::format(R"(polygon points="{}")", points));
}

std::string Painter::drawPath(const Clause& layer, Box box) {
    const std::string data = evaluateBraces(layer.argument(0, "path data"), layer, box);
    // Without a grid the data is in design units. With grid=24 in a box of 96 by 48 one unit of
    // the path becomes 48 / 24 = 2.
    Box scale{1, 1};
    if (const double grid = Numbers(layer).option("grid", 0); grid > 0)
        scale.width = scale.height = std::min(box.width, box.height) / grid;
    // The path is mirrored to make y run up, so a vertical gradient has to be turned round with it.
    Clause upright = layer;
    // Changes a copy, so the caller's layer keeps its order. "red..blue" becomes "blue..red"; a
    // single colour stays the same.
    for (Token& token : upright.tokens) {
        if (token.key != "fill" && token.key != "stroke") continue;
        auto colors = split(token.value, "..");
        std::ranges::reverse(colors);
        token.value = fmt::to_string(fmt::join(colors, ".."));
    }
    // The results are dropped on purpose: shape reads these options from the copy, so the layer
    // itself has to be asked for them here.
    for (const char* key : {"fill", "stroke", "line", "dash"}) layer.option(key);
    // The transform acts on the stroke too, so line= and dash= count in the path's units: with a
    // scale of 2, line=4 draws 8 wide.
    return shape(upright, box,
                 fmt::format(R"svg(path transform="scale({:g} {:g})" d="{}")svg", scale.width, -scale.height, data));
}

std::string Painter::drawText(const Clause& layer, Box box) {
    hasWords_ = true;
    const Numbers numbers(layer, box);
    // Lines are separated by a backslash and an n as two characters, not by a real line break.
    const auto lines = split(layer.argument(0, "text"), "\\n");
    // By default the lines share 60% of the height: two lines in a height of 100 get size 30 each.
    double size = numbers.option("size", box.height * 0.6 / lines.size());
    const auto outline = layer.option("outline");
    const double line = numbers.option("line", size / 9);
    // The outline sticks out by `line` on both sides, so the glyphs get that much less. `line` is
    // settled before the text shrinks, because the room depends on it.
    const double room = box.width - (outline ? 2 * line : 0);
    double widest = 0;
    for (const std::string& text : lines) widest = std::max(widest, letter(text, size).width);
    // One factor for all lines keeps them the same size. Text is only ever shrunk here: size 30
    // with a widest line of 300 in a room of 200 becomes 20.
    if (widest > room) size *= room / widest;

    const std::string align = layer.option("align", "center");
    if (align != "left" && align != "center" && align != "right") layer.fail("align is left, center or right");
    const int side = (align == "right") - (align == "left");
    std::string glyphs;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Lettering lettering = letter(lines[index], size);
        // The lettering is measured again at the final size. Aligned right, a line of 120 in a
        // room of 200 moves by 40. The rows spread evenly about the middle: two lines of size 20
        // lie at -11.5 and 11.5.
        glyphs +=
            fmt::format(R"svg(<path transform="translate({:g} {:g})" d="{}"/>)svg", side * (room - lettering.width) / 2,
                        (index - (lines.size() - 1) / 2.0) * size * kLineSpacing, lettering.path);
    }

    // A thin stroke in the text's own colour makes the font sturdy enough for a button.
    const double weight = numbers.option("weight", size / 30);
    const auto stroked = [&](const std::string& paint, double width) {
        return fmt::format(R"(<g fill="{0}" stroke="{0}" stroke-width="{1:g}" stroke-linejoin="round">{2}</g>)", paint,
                           width, glyphs);
    };
    const std::string face = stroked(paintOf(layer, layer.option("color", "brown")), weight);
    return outline ? stroked(colorOf(layer, *outline), weight + 2 * line) + face : face;
}

std::string Painter::drawIcon(const Clause& layer, Box box) {
    std::string body = embedded(stock_.icons.body(layer.argument(0, "icon's name"), layer));
    if (const auto changes = layer.option("recolor")) {
        // Changes apply in turn to the same body, so a later one can also hit a colour that an
        // earlier one put in.
        for (const std::string& change : split(*changes, ",")) {
            const auto colors = split(change, ":");
            // The quotes make sure that a whole attribute value matches, so "#fff" does not hit
            // the start of "#ffffff".
            const std::string old = '"' + lowerCase(colors[0]) + '"';
            if (colors.size() != 2 || body.find(old) == body.npos) layer.fail("the icon has no colour " + colors[0]);
            replaceAll(body, old, '"' + colorOf(layer, colors[1]) + '"');
        }
    }
    const double side = std::min(box.width, box.height);
    const double line = Numbers(layer, box).option("line", side / 24);
    if (const auto outline = layer.option("outline"))
        body = fmt::format(R"(<g stroke="{}" stroke-width="{:g}" stroke-linejoin="round">{}</g>{})",
                           colorOf(layer, *outline), 2 * line * Icons::kSide / side, embedded(body), body);
    // An icon's coordinates start at its top left, so the centre of this area is what moves to the
    // origin. With fit=ink the area shrinks to what is drawn.
    Icons::Ink area{{Icons::kSide, Icons::kSide}, Icons::kSide / 2, Icons::kSide / 2};
    if (layer.option("fit") == "ink") area = stock_.icons.ink(layer.argument(0, "icon's name"), layer);
    return fitted(
        layer, area.size, box,
        fmt::format(R"svg(<g transform="translate({:g} {:g})">{}</g>)svg", -area.centerX, -area.centerY, body));
}

std::string Painter::drawSvg(const Clause& layer, Box box) {
    const Path file = stock_.folder / layer.argument(0, "file");
    if (!std::filesystem::exists(file)) layer.fail("there is no such file");
    const std::string source = readFile(file);
    Variables variables;
    // Only options that the file mentions with a "$" become variables.
    for (const Token& token : layer.tokens)
        if (!token.key.empty() && source.find('$' + token.key) != source.npos)
            variables[token.key] = layer.option(token.key, "");

    pugi::xml_document document;
    // Substitution comes before parsing, so a value may stand anywhere in the markup, and the
    // offset in the message counts in the substituted text.
    if (const auto parsed = document.load_string(substitute(source, variables, layer).c_str()); !parsed)
        layer.fail(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    const pugi::xml_node root = document.child("svg");
    double left = 0, top = 0;
    Box natural;
    // Expects four numbers with blanks between them. A file without an svg root ends here too,
    // because its attribute reads as empty.
    if (!(std::istringstream(root.attribute("viewBox").value()) >> left >> top >> natural.width >> natural.height))
        layer.fail("the file needs a viewBox");

    // <icon name x y size .../> is an icon layer, placed by its centre in the file's own coordinates.
    for (const auto& found : document.select_nodes("//icon")) {
        pugi::xml_node node = found.node();
        Clause icon{layer.origin + ": in " + file.filename().string(), "icon"};
        for (const auto& attribute : node.attributes()) {
            const std::string key = attribute.name();
            // The name becomes the layer's plain argument. The file's y runs down but a layer's
            // runs up, so y="10" is passed as "-(10)".
            icon.tokens.push_back(
                {key == "name" ? "" : key, key == "y" ? fmt::format("-({})", attribute.value()) : attribute.value()});
        }
        std::span<const Clause> layers(&icon, 1);
        Painter inner(stock_);
        const std::string drawing = inner.drawLayers(layers, {Icons::kSide, Icons::kSide});
        node.remove_attributes();
        node.set_name("g");
        // Drawing has to come first, since it fills the inner painter's definitions. Each inner
        // painter counts its ids from zero again, so the markup passes through this painter's
        // `embedded` before it joins the file.
        const std::string markup = embedded(fmt::format("<defs>{}</defs>{}", inner.definitions_, drawing));
        node.append_buffer(markup.data(), markup.size());
    }

    // The root turns into a plain group that can stand inside another SVG. A viewBox of "10 20 200
    // 100" then needs a shift of -110 and -70 to bring its middle to the origin.
    std::ostringstream content;
    pugi::xml_node group = root;
    group.set_name("g");
    group.print(content, "", pugi::format_raw);
    return fitted(layer, natural, box,
                  fmt::format(R"svg(<g transform="translate({:g} {:g})">{}</g>)svg", -left - natural.width / 2,
                              -top - natural.height / 2, embedded(content.str())));
}

// Only the size in design units counts for the fit, not the picture's density. Words in the used
// picture count as words in this one.
std::string Painter::drawUse(const Clause& layer, Box box) {
    const Picture picture = stock_.findPicture(layer);
    hasWords_ = hasWords_ || picture.hasWords;
    return fitted(layer, picture.size, box, embedded(picture.body));
}

}  // namespace assets
