// A tune or an effect as written in assets/sounds/. docs/sounds.md gives the notation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/sound/Instrument.h"

namespace assets {

struct Score {
    struct Note {
        double start = 0;
        Tone tone;
        double gain = 1;
    };
    struct Part {
        const Instrument* instrument = nullptr;
        double pan = 0;  // From -1 on the left to 1 on the right.
        std::vector<Note> notes;
    };

    std::vector<std::string> files;  // Its names in the package.
    double loopSeconds = 0;          // 0 for a sound that plays once.
    double reverb = 0;
    double peak = 0;
    std::vector<Part> parts;
};

// A Mistake names `source` and the line.
std::vector<Score> parseScores(const std::string& text, std::string_view source);

}  // namespace assets
