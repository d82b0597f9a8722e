// A popup for reading one long text, or looking at one tall picture.
#pragma once

#include <string>

#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class ReadContentLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ReadContent;
    static constexpr ZBand kZOrder = ZBand::Screen;

    enum class ContentType { Picture, Text };

    // `content` is the text, or the picture's name.
    static ReadContentLayer* create(ContentType type, const std::string& content) {
        return new ReadContentLayer(type, content);
    }

private:
    ReadContentLayer(ContentType type, const std::string& content);
};
