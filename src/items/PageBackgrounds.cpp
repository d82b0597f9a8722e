/*
 * Builds one wide node, with pictures set side by side in front of an optional sky and clouds.
 * Both factories fix the number of pages first, because the node's width follows from it, and the
 * sky and the paths of the clouds are measured by that width. A cloud then keeps itself going:
 * drift moves it out of the strip, and cloudMoveCallback sends it in again with another drift.
 */
#include "items/PageBackgrounds.h"

#include <filesystem>

#include "engine/actions/Actions.h"
#include "engine/graphics/TextureCache.h"
#include "items/PageGeometry.h"
#include "model/LocalFileLayout.h"
#include "model/Random.h"
#include "storage/MySqlite.h"
#include "ui/NodeTools.h"
#include "ui/Parts.h"
#include "ui/StoryPictures.h"

namespace {

constexpr int kSkyZOrder = -2;
constexpr int kCloudZOrder = -1;
// The sky still fills the window while the pages tremble.
constexpr float kSkyOverhang = 100;

constexpr std::string_view kClouds[] = {"cloud01.png", "cloud02.png", "cloud03.png"};
constexpr int kCloudsPerPage = 3;
constexpr float kCloudBandHeight = 250;
constexpr float kMinCloudSpeed = 60;
constexpr float kMaxCloudSpeed = 120;

bool flipCoin() {
    return Global::randInt(0, 2) == 1;
}

float pickCloudY() {
    return Global::randFloat(kWinSize.height - kCloudBandHeight, kWinSize.height);
}

// 10 for ".../bg10.png", and 0 for a name without a number.
unsigned long pageNumberOf(const std::string& file) {
    // Only the file name is searched, so digits in a folder's name do not count. The first run of
    // digits is read: "bg2.png" gives 2 and "bg10.png" gives 10, which sorts them as pages, where
    // plain text order would put 10 first.
    const std::string name = std::filesystem::path(file).filename();
    const auto digits = name.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::strtoul(name.c_str() + digits, nullptr, 10);
}

}  // namespace

// A negative count becomes 0, which gives a width of 0; three pages give three window widths.
PageBackgrounds::PageBackgrounds(int pageNum) : pageNum_(std::max(0, pageNum)) {
    setContentSize({PageGeometry::rightEdge(pageNum_), kWinSize.height});
}

PageBackgrounds::~PageBackgrounds() {
    // The list is filled for picture books only, so the textures of a catalogue background are not
    // removed here.
    for (const auto& file : imageBookFiles_) TextureCache::remove(file);
}

PageBackgrounds* PageBackgrounds::create(int storyBgId, int pageNum) {
    auto* backgrounds = new PageBackgrounds(pageNum);
    const std::string file = Global::getStoryBgPath(storyBgId);
    for (int page = 1; page <= pageNum; ++page) backgrounds->addPicture(file, page);
    if (MySqlite::catalogue()->getStoryBgInfoById(storyBgId).hasCloud == 1) {
        backgrounds->addSky();
        backgrounds->cloudMove();
    }
    return backgrounds;
}

PageBackgrounds* PageBackgrounds::createImageBook(std::string_view folder) {
    auto files = listImageBookPages(folder);
    auto* backgrounds = new PageBackgrounds(static_cast<int>(files.size()));
    backgrounds->addSky();
    for (int page = 1; const auto& file : files) backgrounds->addPicture(file, page++);
    // Moved only now, since the loop above still reads the names.
    backgrounds->imageBookFiles_ = std::move(files);
    return backgrounds;
}

std::vector<std::string> PageBackgrounds::listImageBookPages(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(LocalFileLayout::bookFile(folder, "bg"), error);
    // A missing folder sets the error at once, so the loop is skipped and the list stays empty.
    // Errors end the walk instead of throwing.
    for (; !error && entry != decltype(entry){}; entry.increment(error))
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    // Directory order is unspecified, so files with the same number are ordered by their path.
    std::ranges::sort(files, {}, [](const std::string& file) { return std::pair(pageNumberOf(file), file); });
    return files;
}

// The first frame waits for the picture: its decoding starts as the screen is built, rather than when it is drawn.
void PageBackgrounds::addPicture(const std::string& file, int page) {
    auto* picture = add(Sprite::create(file), kWinCenter + Vec2{PageGeometry::leftEdge(page), 0});
    if (Texture* texture = picture->getTexture()) texture->decodeAhead();
}

void PageBackgrounds::addSky() {
    auto* sky = add(makeSprite("icebg.png"), getCenter(), kSkyZOrder);
    Global::setHeadScale(sky, getContentSize() + Size{kSkyOverhang, 0});
}

void PageBackgrounds::cloudMove() {
    for (int count = 0; count < kCloudsPerPage * pageNum_; ++count) {
        // randInt must leave out its upper bound here, or the index could run past the last name.
        auto* cloud = makeSprite(kClouds[Global::randInt(0, std::size(kClouds))]);
        // Half a cloud is kept free at both ends, so the first clouds start wholly inside the
        // strip.
        const float margin = cloud->getWidth() / 2;
        add(cloud, {Global::randFloat(margin, getWidth() - margin), pickCloudY()}, kCloudZOrder);
        drift(cloud, flipCoin());
    }
}

void PageBackgrounds::cloudMoveCallback(Node* cloud) {
    const bool toTheRight = flipCoin();
    // The cloud comes in from the side opposite to its new direction, at a new height, and so
    // crosses the whole strip.
    cloud->setPosition({outsideX(cloud, !toTheRight), pickCloudY()});
    drift(cloud, toTheRight);
}

void PageBackgrounds::drift(Node* cloud, bool toTheRight) {
    const Vec2 goal{outsideX(cloud, toTheRight), cloud->getPositionY()};
    // The speed is drawn anew for every crossing: 1200 units take 20 seconds at 60 and 10 seconds
    // at 120.
    const float seconds = goal.distance(cloud->getPosition()) / Global::randFloat(kMinCloudSpeed, kMaxCloudSpeed);
    cloud->runAction(Act::sequence(Act::moveTo(seconds, goal), Act::call([this, cloud] { cloudMoveCallback(cloud); })));
}

float PageBackgrounds::outsideX(const Node* cloud, bool onTheRight) const {
    // A cloud is placed by its middle, so half its width beyond the edge just hides it: in a strip
    // of 3000, a cloud 400 wide goes to 3200 or -200.
    return onTheRight ? getWidth() + cloud->getWidth() / 2 : -cloud->getWidth() / 2;
}
