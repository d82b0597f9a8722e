// A text in a TrueType font, anchored at its centre. Its content size follows the text at once.
#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

class Label : public Node {
public:
    static Label* create(std::string_view text, std::string_view fontFile, float fontSize);

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    std::string describe() const override { return text_; }
    // In characters.
    std::size_t getStringLength() const { return decodeUtf8(text_).size(); }

    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    // The node's colour tints both the text and its outline.
    Color getTextColor() const { return textColor; }
    void setTextColor(Color color);
    // Lies around the letters and adds nothing to the content size. Width 0 takes it away.
    void setOutline(Color color, float width);

    // Wraps there; the label is as wide as its widest line. 0 does not wrap, and 1 gives a character a line.
    void setMaxLineWidth(float width);
    // Where the lines wrap, from the box or the widest line allowed; 0 where they do not.
    float getWrapWidth() const { return box_.width > 0 ? box_.width : maxLineWidth_; }
    Font& getFont() const { return *font_; }
    // A fixed box, in which the text wraps and is aligned. A side of 0 follows the text. Lines that do not fit the
    // height are left out, but never the first.
    void setDimensions(Size box);
    void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Top);
    float getLineHeight() const;
    void setLineHeight(float height);
    // 0 for an empty text.
    int getLineCount() const { return static_cast<int>(getLines().size()); }
    const std::vector<TextLine>& getLines() const;
    Size getContentSize() const override;
    void setContentSize(Size size) override { setDimensions(size); }

    // The foot of a caret that stands before the character at `index`, in the label's coordinates.
    Vec2 getCaretPosition(std::size_t index) const;
    // The index of the caret nearest to a point in the label's coordinates.
    std::size_t getCaretIndexAt(Vec2 point) const;

protected:
    Label(std::string_view text, std::string_view fontFile, float fontSize);

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct LinePicture {
        Strong<Texture> texture;
        Rect box;  // From the start of the line's baseline.
    };

    void invalidateLayout();
    std::size_t countShownLines() const;
    // The lower left corner of a line.
    Vec2 getLineOrigin(std::size_t index, float lineWidth) const;
    LinePicture paintLine(const TextLine& line) const;

    std::string text_;
    Font* font_;
    float fontSize_;
    Color textColor;
    Color outlineColor_;
    float outlineWidth_ = 0;
    float maxLineWidth_ = 0;
    float lineHeight_ = 0;
    Size box_;
    TextAlign alignment_ = TextAlign::Left;
    VerticalAlign verticalAlignment_ = VerticalAlign::Top;

    mutable std::optional<std::vector<TextLine>> lines_;
    mutable float widestLine_ = 0;
    mutable std::vector<std::optional<LinePicture>> pictures_;
    mutable float pictureScale_ = 0;
};
