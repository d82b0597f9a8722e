// A skeleton recipe: its parts, bones and animations, and the files that the engine reads of it.
#pragma once

#include <map>

#include "assets/drawing/Painter.h"

namespace assets {

class Skeleton {
public:
    struct Key {
        double time = 0;
        double value = 0;
        std::string curve;
        std::string picture;  // in place of the value, on the "picture" channel
    };
    using Channels = std::map<std::string, std::vector<Key>>;

    struct Animation {
        std::string name;
        double duration = 0;
        std::map<std::string, Channels> bones;
        std::map<std::string, Channels> slots;
        std::vector<std::pair<double, std::string>> events;
    };

    Skeleton(const Stock& stock, const Entry& entry);

    const std::string& name() const { return name_; }
    const std::string& origin() const { return origin_; }
    const std::vector<Picture>& regions() const { return regions_; }
    const std::vector<Animation>& animations() const { return animations_; }

    std::string json() const;
    // The setup pose, in the box around its visible parts.
    Picture pose() const;
    // A moment of an animation, with room around it for the motion.
    Picture pose(const Animation& animation, double time) const;

private:
    // Bones and slots keep their places from the skeleton's origin; the file has them from their parents.
    struct Bone {
        std::string name, parent;
        double x = 0, y = 0;
    };
    struct Slot {
        std::string name, picture;
        double x = 0, y = 0, opacity = 1;
    };

    void addBone(const Clause& clause, double x, double y);
    void addPart(const Stock& stock, const Clause& head, std::span<const Clause> layers);
    void addLimb(const Stock& stock, const Clause& head, std::span<const Clause> layers);
    void addMotion(const Clause& clause);
    void addKeys(const Clause& clause, const std::vector<Key>& keys);
    void sortBones(const Clause& head);

    const Bone* findBone(const std::string& name) const;
    const Picture* findRegion(const std::string& name) const;
    std::string transformOf(const Bone& bone, const Animation& animation, double time) const;

    std::string name_;
    std::string origin_;
    // How limbs and bare bones are enlarged, and then moved, from where the recipe has them.
    double scale_ = 1, shiftX_ = 0, shiftY_ = 0;
    std::vector<Bone> bones_{{"root"}};
    std::vector<Slot> slots_;
    std::vector<Picture> regions_;
    std::vector<Animation> animations_;
};

}  // namespace assets
