// The steps of the build. Each looks at the sources and hands jobs to the builder; main.cpp lists them.
#pragma once

#include "assets/Builder.h"

namespace assets {

class Art;

struct Sources {
    Path folder;  // assets/
    const Art& art;
};

void addSounds(const Sources& sources, Builder& builder);
void addPictures(const Sources& sources, Builder& builder);
void addSkeletons(const Sources& sources, Builder& builder);
void addParticles(const Sources& sources, Builder& builder);
void addCopies(const Sources& sources, Builder& builder);
void addCatalogue(const Sources& sources, Builder& builder);
void addUserDatabase(const Sources& sources, Builder& builder);
void addEmoji(const Sources& sources, Builder& builder);

}  // namespace assets
