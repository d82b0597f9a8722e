// The `qr` layer: a code that a phone's camera reads, of a text that may name the settings of config.ini.
#include <fmt/format.h>
#include <qrencode.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "assets/FileIo.h"
#include "assets/drawing/Painter.h"

namespace assets {
namespace {

// The quiet border that a reader needs around the code, in modules.
constexpr int kQuietModules = 2;

// Text of blanks alone gives an empty string. The carriage return counts as a blank because lines
// are split at "\n" only.
std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const size_t start = text.find_first_not_of(kBlanks);
    return start == text.npos ? "" : text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}

// "updateHost" is read from STORY_UPDATE_HOST, as the app reads it, or else from the file.
std::string setting(const Path& config, const std::string& name, const Clause& layer) {
    std::string variable = "STORY_";
    for (const char letter : name) {
        if (std::isupper(static_cast<unsigned char>(letter))) variable += '_';
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    // A variable that is set wins even when it is empty, whereas an empty value in the file is a
    // mistake.
    if (const char* value = std::getenv(variable.c_str())) return value;
    // The first line with this name decides. Only its first "=" separates, so the value may
    // contain more of them.
    for (const std::string& line : split(readFile(config), "\n"))
        if (const size_t equals = line.find('='); equals != line.npos && trimmed(line.substr(0, equals)) == name) {
            const std::string value = trimmed(line.substr(equals + 1));
            if (value.empty()) layer.fail(name + " is empty in config.ini");
            return value;
        }
    layer.fail(name + " is not in config.ini");
}

}  // namespace

std::string Painter::drawQr(const Clause& layer, Box box) {
    std::string text = layer.argument(0, "text");
    for (size_t start; (start = text.find('{')) != text.npos;) {
        const size_t end = text.find('}', start);
        if (end == text.npos) layer.fail("a brace is not closed");
        text.replace(
            start, end + 1 - start,
            setting(stock_.folder.parent_path() / "config.ini", text.substr(start + 1, end - start - 1), layer));
    }
    // Version 0 lets the library choose the smallest code that holds the text, and the last
    // argument keeps upper and lower case apart. The pointer frees the code on every way out.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code) layer.fail("the text does not fit a code");

    const int width = code->width;
    std::string modules;
    // The data has one byte per module, row by row, and its lowest bit says whether the module is
    // dark. Dark modules become unit squares of a single path.
    for (int row = 0; row < width; ++row)
        for (int column = 0; column < width; ++column)
            if (code->data[row * width + column] & 1) modules += fmt::format("M{} {}h1v1h-1Z", column, row);
    // The border only takes up room and is not painted. A code of 21 modules spans 25, so in a box
    // of 100 each module is 4 wide and the code itself 84. It is centred in module units before it
    // is scaled.
    const double span = width + 2 * kQuietModules;
    const double scale = std::min(box.width, box.height) / span;
    const std::string ink = paintOf(layer, layer.option("fill", "black"));
    return fmt::format(R"svg(<g transform="scale({:g}) translate({:g} {:g})"><path fill="{}" d="{}"/></g>)svg", scale,
                       -width / 2.0, -width / 2.0, ink, modules);
}

}  // namespace assets
