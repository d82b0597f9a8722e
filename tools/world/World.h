// What the steps of the world's build share. docs/server.md describes the sources.
#pragma once

#include "assets/Art.h"
#include "assets/Builder.h"
#include "model/records/StoryInfo.h"
#include "world/Catalogue.h"

namespace world {

struct World {
    Path sources;  // assets/
    Path parts;    // What the first round makes and the second puts together.
    const Art& art;
    const Catalogue& catalogue;
};

// The first round.
void addSpeech(const World& world, Builder& builder);
void addBookContents(const World& world, Builder& builder);

// The second round.
void addBooks(const World& world, Builder& builder);
std::vector<Record::StoryInfo> addStories(const World& world, Builder& builder);
void addRecords(const World& world, const std::vector<Record::StoryInfo>& stories, Builder& builder);

// After the first round, beside the world: the files that the journeys put on a device (assets/world/samples.art).
void addSamples(const World& world, Builder& builder);

// The sources call a story by a short name.
std::string storyIdOf(const std::string& shortName);

}  // namespace world
