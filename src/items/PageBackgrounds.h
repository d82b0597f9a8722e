// What lies behind the items of a story, in the editor and in the player: a picture for each page, the sky and clouds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// Add it to the strip's origin, below the items.
class PageBackgrounds : public Node {
public:
    // The same background on every page, with sky and drifting clouds if the catalogue says so.
    static PageBackgrounds* create(int storyBgId, int pageNum);
    // The pages of a picture book, over a sky without clouds. A book that is not on the device has none.
    static PageBackgrounds* createImageBook(std::string_view folder);

    // The files of a book's pages, in the order of their numbers.
    static std::vector<std::string> listImageBookPages(std::string_view folder);

    int getPageNum() const { return pageNum_; }

private:
    explicit PageBackgrounds(int pageNum);
    ~PageBackgrounds() override;

    void addPicture(const std::string& file, int page);
    void addSky();
    void cloudMove();
    void cloudMoveCallback(Node* cloud);
    void drift(Node* cloud, bool toTheRight);
    float outsideX(const Node* cloud, bool onTheRight) const;

    int pageNum_;
    std::vector<std::string> imageBookFiles_;
};
