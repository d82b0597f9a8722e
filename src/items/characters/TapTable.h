// What a tap makes a boss do: one of a few states, each with its share of the chances.
#pragma once

#include <cstddef>

#include "model/Random.h"

template <class STATUS>
struct TapChoice {
    int share;
    STATUS status;
};

template <class STATUS, std::size_t kCount>
STATUS drawFrom(const TapChoice<STATUS> (&choices)[kCount]) {
    int total = 0;
    for (const auto& choice : choices) total += choice.share;
    int draw = Global::randInt(0, total);
    const auto* choice = choices;
    while (draw >= choice->share) draw -= choice++->share;
    return choice->status;
}
