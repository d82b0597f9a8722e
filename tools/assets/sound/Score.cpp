/*
 * Turns the text of a sound file into Scores in two passes. The first, readLine, files each line's
 * words under the latest sound and replaces phrase names by their words at once, so a phrase must
 * stand above the notes that use it. The second, toScore, starts when all lines are read and gives
 * notes their times and pitches, so chords and tempo apply wherever they stand within the sound. A
 * step is one beat of the tempo, and positions are counted in steps until addNotes turns them into
 * seconds.
 */
#include "assets/sound/Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

#include "assets/Mistake.h"

namespace assets {
namespace {

constexpr int kOctave = 12;
// Chords are rooted from G2 up, which keeps the accompaniment in one register.
constexpr int kLowestRoot = 43;
constexpr double kOffbeatGain = 0.85;
// In steps. Lengths such as 0.1 have no exact binary form: ten of them add up to slightly less
// than 1, which must still count as 1.
constexpr double kTolerance = 1e-6;

// Keeps the source and line it was read from, so that errors found in the second pass can still
// name them.
struct Word {
    std::string text;
    std::string place;

    [[noreturn]] void fail(std::string_view why) const { throw Mistake(place, fmt::format("\"{}\" {}", text, why)); }
};
using Words = std::vector<Word>;
using Options = std::map<std::string, double>;

struct Chord {
    int root = 0;
    bool isMinor = false;
};

struct WrittenPart {
    Word instrument;
    // The keys listed here are the only options a part accepts, since setOption changes existing
    // entries and never adds one.
    Options options{{"gain", 1}, {"pan", 0}, {"octave", 0}};
    Words notes;
};

struct WrittenScore {
    Word heading;
    std::vector<std::string> files;
    Options options{{"tempo", 120}, {"bar", 4}, {"reverb", 0}, {"peak", 0.5}};
    std::vector<Chord> chords;
    std::map<std::string, Words> phrases;
    std::vector<WrittenPart> parts;
};

// Takes what stands before `separator` off the front of `text`.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator, find gives npos and the whole text is taken; the min below then keeps
    // remove_prefix within the text. "C4:2" gives "C4" and leaves "2", while "C4" leaves nothing.
    const auto head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

double toNumber(std::string_view text, const Word& word) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The second test rejects trailing characters, as in "2x". Empty text is an error of
    // from_chars itself, so "gain=" and a bare "gain" both fail here.
    if (error != std::errc() || end != text.end()) word.fail("lacks a number");
    return number;
}

// Takes a letter with its sharp or flat off the front of `text`, and gives its semitones above C.
int takeNoteName(std::string_view& text, const Word& word) {
    // The index in the string is the semitone: C is 0, E is 4, F is 5, B is 11. The dots stand for
    // the black keys, so a dot in the text has to be ruled out first or it would be found at 1.
    const auto semitone = text.empty() || text[0] == '.' ? text.npos : std::string_view("C.D.EF.G.A.B").find(text[0]);
    if (semitone == text.npos) word.fail("is no note");
    text.remove_prefix(1);
    // The result may leave the octave: "Cb" gives -1 and "B#" gives 12. Both callers allow for
    // that.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return static_cast<int>(semitone) + accidental;
}

Chord toChord(const Word& word) {
    std::string_view text = word.text;
    const int semitone = takeNoteName(text, word);
    if (!text.empty() && text != "m") word.fail("is no chord");
    // Moves the root into 43 to 54. C gives 43 + (0 + 12 - 7) % 12 = 48, and G gives 43. Adding an
    // octave keeps the left side of % from going negative, even for "Cb".
    return {kLowestRoot + (semitone + kOctave - kLowestRoot % kOctave) % kOctave, text == "m"};
}

// A note such as "F#4", or a degree of `chord`.
int toPitch(std::string_view text, const Chord* chord, const Word& word) {
    // Degrees are tried only where the bar has a chord. Elsewhere "5" goes on to takeNoteName and
    // fails as no note.
    if (chord) {
        const int third = chord->isMinor ? 3 : 4;
        const std::pair<std::string_view, int> degrees[] = {{"1", 0},  {"3", third},       {"5", 7},
                                                            {"8", 12}, {"10", 12 + third}, {"12", 19}};
        for (const auto& [degree, semitones] : degrees) {
            if (text == degree) return chord->root + semitones;
        }
    }
    const int semitone = takeNoteName(text, word);
    // MIDI numbering: "C4" is 60 and "A4" is 69. "Cb4" is 59, the B below, because the accidental
    // is added without wrapping.
    return semitone + kOctave * (static_cast<int>(toNumber(text, word)) + 1);
}

void setOption(Options& options, const Word& word) {
    std::string_view text = word.text;
    const auto option = options.find(std::string(takeUntil(text, '=')));
    if (option == options.end()) word.fail("is no option");
    option->second = toNumber(text, word);
}

void readLine(std::vector<WrittenScore>& scores, const Words& words) {
    const auto& keyword = words.front();
    const auto rest = std::span(words).subspan(1);
    if (keyword.text == "sound") {
        auto& score = scores.emplace_back(WrittenScore{keyword});
        for (const auto& word : rest) {
            if (word.text.ends_with(".mp3") || word.text.ends_with(".wav"))
                score.files.push_back(word.text);
            else
                setOption(score.options, word);
        }
        return;
    }
    if (scores.empty()) keyword.fail("stands before the first sound");
    auto& score = scores.back();
    if (keyword.text == "chords") {
        for (const auto& word : rest) score.chords.push_back(toChord(word));
    } else if (keyword.text == "phrase" && !rest.empty()) {
        auto& phrase = score.phrases[rest.front().text];
        // Further lines with the same name continue the phrase. Its words are stored as they
        // stand, so a phrase named inside another is not expanded.
        phrase.insert(phrase.end(), rest.begin() + 1, rest.end());
    } else if (keyword.text == "part" && !rest.empty()) {
        auto& part = score.parts.emplace_back(WrittenPart{rest.front()});
        for (const auto& word : rest.subspan(1)) setOption(part.options, word);
    } else {
        if (score.parts.empty()) keyword.fail("stands before the first part");
        auto& notes = score.parts.back().notes;
        // Goes over all the words, the first included, because a line of notes has no keyword.
        for (const auto& word : words) {
            const auto phrase = score.phrases.find(word.text);
            const auto added = phrase == score.phrases.end() ? Words{word} : phrase->second;
            notes.insert(notes.end(), added.begin(), added.end());
        }
    }
}

// Adds the notes of one word at `step`, and returns the steps that they take.
double addNotes(Score::Part& part, const WrittenScore& score, const Options& options, const Word& word, double step) {
    // toScore has already made sure that both are above 0. At tempo 120 a step lasts 0.5 seconds.
    const double bar = score.options.at("bar"), stepSeconds = 60 / score.options.at("tempo");
    // remainder measures to the nearest bar line, so a step just short of one gives a tiny
    // negative number, where fmod would give almost a whole bar.
    const bool startsBar = std::abs(std::remainder(step, bar)) < kTolerance;
    if (word.text == "|") {
        if (!startsBar) word.fail("does not end a full bar");
        return 0;
    }
    std::string_view text = word.text;
    auto pitches = takeUntil(text, ':');
    const double steps = text.empty() ? 1 : toNumber(text, word);
    // Each word other than "|" must move the step forward, or the repeating loop in toScore might
    // not end. The negated form also rejects NaN.
    if (!(steps > 0)) word.fail("has no length");
    if (pitches == "-") return steps;

    // The tolerance keeps a step of 7.9999999999 with a bar of 4 in bar 2, where the note belongs,
    // instead of bar 1.
    const auto barIndex = static_cast<std::size_t>(step / bar + kTolerance);
    const auto* chord = barIndex < score.chords.size() ? &score.chords[barIndex] : nullptr;
    const int shift = kOctave * static_cast<int>(options.at("octave"));
    while (!pitches.empty()) {
        auto slide = takeUntil(pitches, '+');
        // Pitches joined by "+" start together, and ">" gives the pitch to slide to. Over the
        // chord "Cm", with root 48, "1+3+5:2" gives 48, 51 and 55, each two steps long.
        const int pitch = toPitch(takeUntil(slide, '>'), chord, word) + shift;
        const int endPitch = slide.empty() ? pitch : toPitch(slide, chord, word) + shift;
        part.notes.push_back({step * stepSeconds,
                              {pitch, endPitch, steps * stepSeconds},
                              options.at("gain") * (startsBar ? 1 : kOffbeatGain)});
    }
    return steps;
}

Score toScore(const WrittenScore& written) {
    const auto& options = written.options;
    if (written.files.empty() || written.parts.empty()) written.heading.fail("needs a file name and a part");
    if (!(options.at("tempo") > 0 && options.at("bar") > 0 && options.at("peak") > 0 && options.at("peak") < 1))
        written.heading.fail("needs a tempo and a bar above 0, and a peak between 0 and 1");
    // One chord per bar: 8 chords with a bar of 4 make 32 steps, or 16 seconds at tempo 120.
    // Without chords this is 0, and the sound plays once.
    const double loopSteps = options.at("bar") * written.chords.size();
    Score score{written.files, loopSteps * 60 / options.at("tempo"), options.at("reverb"), options.at("peak")};
    for (const auto& [instrument, partOptions, notes] : written.parts) {
        auto& part = score.parts.emplace_back(Score::Part{findInstrument(instrument.text), partOptions.at("pan")});
        if (!part.instrument) instrument.fail("is no instrument");
        double step = 0;
        // Repeats the part until it fills the chords. The step runs on, so the degrees follow the
        // chord of each new bar. Without chords there is a single pass.
        do {
            for (const auto& word : notes) step += addNotes(part, written, partOptions, word, step);
            // Must be checked inside the loop: a part with no words, or with only "|", would never
            // advance.
            if (part.notes.empty()) instrument.fail("has no notes");
        } while (step < loopSteps - kTolerance);
        // A pattern of 12 steps over 32 steps of chords ends at 36 and is refused, since its last
        // round would run past the loop.
        if (loopSteps > 0 && step > loopSteps + kTolerance) instrument.fail("does not end with the chords");
    }
    return score;
}

}  // namespace

std::vector<Score> parseScores(const std::string& text, std::string_view source) {
    std::vector<WrittenScore> written;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        Words words;
        std::istringstream stream(line);
        // A "#" starts a comment only at the front of a word, so the sharp in "F#4" is kept.
        for (std::string word; stream >> word && word.front() != '#';)
            words.push_back({word, fmt::format("{}:{}", source, number)});
        if (!words.empty()) readLine(written, words);
    }
    std::vector<Score> scores;
    for (const auto& score : written) scores.push_back(toScore(score));
    return scores;
}

}  // namespace assets
