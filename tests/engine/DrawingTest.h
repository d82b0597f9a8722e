// The base of tests that look at pixels.
#pragma once

#include <fmt/format.h>

#include <array>

#include "engine/graphics/Capture.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/nodes/LayerColor.h"
#include "support/LogCapture.h"
#include "support/Package.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr std::string_view kFont = "fonts/ZAREZ.TTF";

// GoogleTest finds this by its name and prints the channels when a comparison of colours fails.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

// A test writes its pictures and lists into a temporary folder that is on the search path, builds
// the scene from them, calls shoot, and then reads single pixels with at.
class DrawingTest : public SceneTest {
protected:
    static constexpr int kSide = 400;

    DrawingTest() {
        usePackage();
        Files::addSearchPath(folder.path());
    }
    ~DrawingTest() override {
        // The caches are shared by the whole process: a picture left here could be served to a
        // later test that uses the same name.
        SpriteFrameCache::clear();
        TextureCache::clear();
        usePackage();
    }

    static Image paint(int width, int height, const std::function<Color(int, int)>& colorAt) {
        Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, colorAt(x, y));
        return image;
    }
    static Image disc(int side, Color color = kWhite) {
        return paint(side, side, [&](int x, int y) {
            // How far the pixel's centre lies within the rim, which becomes its alpha and so
            // softens the edge. With a side of 10, pixel (0, 4) is 4.53 from the centre, 0.47
            // inside, and gets alpha 120. The alpha of the given colour is not used.
            const float inside = side / 2.0f - Vec2{x + 0.5f, y + 0.5f}.distance(Size{side, side}.center());
            return Color{color.r, color.g, color.b, static_cast<std::uint8_t>(255 * std::clamp(inside, 0.0f, 1.0f))};
        });
    }
    static std::string number(std::string_view key, float value) {
        return fmt::format("<key>{}</key><real>{}</real>", key, value);
    }
    static std::string frame(std::string_view name, Rect box, float density = 1) {
        return fmt::format("<key>{}</key><dict>{}{}{}{}{}</dict>", name, number("x", box.minX()),
                           number("y", box.minY()), number("width", box.size.width), number("height", box.size.height),
                           number("density", density));
    }

    void write(const std::string& name, std::string_view bytes) const {
        // A failed ASSERT returns from this function only, so the calling test runs on.
        ASSERT_TRUE(Files::write(folder.path() + name, bytes));
    }
    void writeList(const std::string& name, const std::string& entries) const {
        write(name, "<plist><dict>" + entries + "</dict></plist>");
    }
    // Several results of frame can be joined into one string for frames. Both files are written
    // before the sheet is loaded, and they share their stem, as the list itself names no picture.
    bool addSheet(const std::string& name, const Image& picture, const std::string& frames) const {
        write(name + ".png", picture.encodePng());
        writeList(name + ".plist", "<key>frames</key><dict>" + frames + "</dict>");
        return SpriteFrameCache::addSheet(name + ".plist");
    }

    // Draws the lower left corner of the scene, for `at` to look at.
    void shoot() { shot = Capture::node(*scene, 1, {{}, {kSide, kSide}}); }
    // Takes y upwards from the bottom as the scene does, while the rows of an image count from the
    // top: at(0, 0) reads row 399. Call shoot first, and again after the scene changes.
    Color at(int x, int y) const { return shot.getPixel(x, kSide - 1 - y); }

    TempFolder folder;
    LogCapture log;
    Image shot;
};
