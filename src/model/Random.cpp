/*
 * Draws numbers for play from two seeded generators and ids from the system's random source. The
 * generators are shared by all callers, so each draw moves the sequence on for the next one.
 */
#include "model/Random.h"

#include <random>
#include <string_view>

#include "model/Clock.h"

namespace {

constexpr std::string_view kKeyboardAlphabet = "qwertyuiopasdfghjklzxcvbnm1234567890QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr std::string_view kVisitorAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

// Integers and floats have separate generators, so drawing floats does not shift a repeated
// sequence of integers.
std::mt19937 integers{std::random_device()()};
std::mt19937 floats{std::random_device()()};

std::string randomText(std::string_view alphabet, std::size_t length) {
    std::random_device source("/dev/urandom");
    // Both bounds are inclusive, hence the 1 taken off: 62 characters give positions 0 to 61.
    std::uniform_int_distribution<std::size_t> position(0, alphabet.size() - 1);
    std::string text;
    while (text.size() < length) text += alphabet[position(source)];
    return text;
}

}  // namespace

void Global::setSrand() {
    integers.seed(Clock::now().count() % 1'000'000'000);
}

void Global::seedRandom(unsigned seed) {
    integers.seed(seed);
    floats.seed(seed);
}

int Global::randInt(int from, int to) {
    if (to < from) return -1;
    // The distribution includes its upper bound, so 3 and 6 yield 3, 4 or 5. Equal bounds are
    // answered first, as they would hand it a reversed range.
    return to == from ? from : std::uniform_int_distribution(from, to - 1)(integers);
}

float Global::randFloat(float from, float to) {
    return from + std::uniform_real_distribution<float>()(floats) * (to - from);
}

std::string Ids::createVisitorUid() {
    return randomText(kVisitorAlphabet, 31);
}

std::string Ids::createStoryId() {
    return randomText(kKeyboardAlphabet, 32);
}

std::string Ids::createRecordId() {
    return randomText(kKeyboardAlphabet, 32);
}

std::string Ids::createCommentId() {
    return randomText(kKeyboardAlphabet, 33);
}
