#include "engine/graphics/TextureStorage.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/base/WorkQueue.h"

namespace {

constexpr std::size_t kBudgetBytes = 96 << 20;
// What was drawn this recently stays even over the budget, or an animation would reload its frames in turn.
constexpr int kRestFrames = 180;
// Pictures this large decode in the background, those of a frame side by side. Smaller ones decode at once.
constexpr float kParallelPixels = 256 * 256;
constexpr int kShortestRun = 64;
// Clear gaps shorter than this count as ink, which keeps a row's runs few.
constexpr int kShortestInkGap = 8;
// Plain filtering reads up to half a texel beyond a sample, and so a texel's neighbours count.
constexpr int kReach = 1;
constexpr int kMipmapWorkers = 2;
// A picture that went up without mipmaps keeps its pixels this many frames after its upload, and after each frame
// that draws it small, for a panel that grows in and shrinks away: reading it back from the GPU to make its mipmaps
// costs more than drawing a frame. Less than a second, so that what a screen shows once settled is not held twice.
constexpr int kHoldFrames = 45;

struct Residents {
    std::unordered_set<Texture::Storage*> all;
    std::size_t bytes = 0;
    std::int64_t frame = 0;
    // Those whose mipmaps are on their way.
    std::unordered_set<Texture::Storage*> awaitingMipmaps;
    // Those that hold their pixels as they were uploaded.
    std::unordered_set<Texture::Storage*> holding;
};

Residents& residents() {
    static auto* instance = new Residents;
    return *instance;
}

// Every mipmap has half the width and height of the one before, down to a single pixel: a box of four averaged.
void addMipmaps(std::vector<Image>& levels) {
    constexpr int kBytes = Image::kBytesPerPixel;
    while (levels.back().getWidth() > 1 || levels.back().getHeight() > 1) {
        const Image& larger = levels.back();
        Image smaller(std::max(larger.getWidth() / 2, 1), std::max(larger.getHeight() / 2, 1));
        const int right = larger.getWidth() > 1 ? kBytes : 0;
        for (int y = 0; y < smaller.getHeight(); ++y) {
            const std::uint8_t* top = larger.row(std::min(2 * y, larger.getHeight() - 1));
            const std::uint8_t* bottom = larger.row(std::min(2 * y + 1, larger.getHeight() - 1));
            std::uint8_t* target = smaller.row(y);
            for (int x = 0; x < smaller.getWidth(); ++x, top += 2 * kBytes, bottom += 2 * kBytes, target += kBytes) {
                // The four channels side by side: two in the even bytes, two in the odd, each sum in 16 bits.
                constexpr std::uint32_t kEven = 0x00FF00FF;
                constexpr std::uint32_t kRounding = 0x00020002;
                std::uint32_t corners[4];
                std::memcpy(&corners[0], top, kBytes);
                std::memcpy(&corners[1], top + right, kBytes);
                std::memcpy(&corners[2], bottom, kBytes);
                std::memcpy(&corners[3], bottom + right, kBytes);
                std::uint32_t even = kRounding;
                std::uint32_t odd = kRounding;
                for (const std::uint32_t corner : corners) {
                    even += corner & kEven;
                    odd += corner >> 8 & kEven;
                }
                const std::uint32_t average = (even >> 2 & kEven) | (odd >> 2 & kEven) << 8;
                std::memcpy(target, &average, kBytes);
            }
        }
        levels.push_back(std::move(smaller));
    }
}

// Tells one picture from another, such as a file's before and after it changed, well enough from every eighth row.
std::size_t digestOf(const Image& image) {
    constexpr int kRowStep = 8;
    const auto rowBytes = static_cast<std::size_t>(image.getWidth()) * Image::kBytesPerPixel;
    std::size_t digest = std::hash<int>{}(image.getWidth()) ^ std::hash<int>{}(image.getHeight()) << 1;
    for (int y = 0; y < image.getHeight(); y += kRowStep) {
        const std::string_view row(reinterpret_cast<const char*>(image.row(y)), rowBytes);
        digest = digest * 31 + std::hash<std::string_view>{}(row);
    }
    return digest;
}

// OpenGL ES 2 mipmaps pictures of any size only with this.
bool canMipmap() {
    static const bool isSupported = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    return isSupported;
}

// Mipmaps for pictures that are on the GPU already. The stepped clock of tests waits for them, so that a run repeats.
WorkQueue& mipmapWorkers() {
    static WorkQueue workers{kMipmapWorkers};
    return workers;
}

}  // namespace

Texture::Storage::~Storage() {
    residents().awaitingMipmaps.erase(this);
    unload();
}

void Texture::Storage::release() {
    held_.reset();
    residents().holding.erase(this);
}

namespace {

// The first pixel from `x` on whose alpha is not `alpha`, or `width`. Two pixels at a time, since long stretches of a
// picture are opaque or clear.
int endOfAlpha(const std::uint8_t* row, int x, int width, std::uint8_t alpha) {
    constexpr std::uint64_t kAlphas = 0xFF000000FF000000;
    const std::uint64_t wanted = alpha ? kAlphas : 0;
    for (std::uint64_t pair = 0; x + 2 <= width; x += 2) {
        std::memcpy(&pair, row + x * Image::kBytesPerPixel, sizeof pair);
        if ((pair & kAlphas) != wanted) break;
    }
    while (x < width && row[x * Image::kBytesPerPixel + 3] == alpha) ++x;
    return x;
}

}  // namespace

Texture::Storage::Pixels Texture::Storage::produce(const Source& source, bool withMipmaps) {
    Pixels pixels;
    Image& image = pixels.levels.emplace_back(source());
    const int width = image.getWidth();
    pixels.opaqueRuns.resize(image.getHeight());
    pixels.inkRuns.resize(image.getHeight());
    for (int y = 0; y < image.getHeight(); ++y) {
        std::uint8_t* row = image.row(y);
        auto& ink = pixels.inkRuns[y];
        auto& opaque = pixels.opaqueRuns[y];
        // The run of ink being found: none yet.
        Run inking{0, -kShortestInkGap};
        const auto addInk = [&](int begin, int end) {
            if (begin - inking.end >= kShortestInkGap) {
                if (inking.end > inking.begin) ink.push_back(inking);
                inking.begin = begin;
            }
            inking.end = end;
        };
        // Where the run of opaque pixels that ends at the next pixel that is not opaque began.
        int begin = 0;
        for (int x = 0; x < width;) {
            std::uint8_t* pixel = row + x * Image::kBytesPerPixel;
            const int alpha = pixel[3];
            // Most pixels of a picture are opaque, and they stay as they are.
            if (alpha == 255) {
                const int end = endOfAlpha(row, x, width, 255);
                addInk(x, end);
                x = end;
                continue;
            }
            if (x - begin >= kShortestRun) opaque.push_back({begin, x});
            if (alpha == 0) {
                // Premultiplied, a clear pixel is nothing at all.
                const int end = endOfAlpha(row, x, width, 0);
                std::memset(pixel, 0, static_cast<std::size_t>(end - x) * Image::kBytesPerPixel);
                begin = x = end;
                continue;
            }
            addInk(x, x + 1);
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * alpha / 255;
            begin = ++x;
        }
        if (width - begin >= kShortestRun) opaque.push_back({begin, width});
        if (inking.end > inking.begin) ink.push_back(inking);
    }
    pixels.digest = digestOf(image);
    if (withMipmaps && !image.isEmpty()) addMipmaps(pixels.levels);
    return pixels;
}

void Texture::Storage::prepare(bool isDrawnSmall) {
    if (handle_ || hasFailed_ || decoding_.valid() || size_.width * size_.height < kParallelPixels) return;
    decoding_ = std::async(std::launch::async, produce, source_, isDrawnSmall && canMipmap());
}

void Texture::Storage::load(bool isDrawnSmall, bool isWaited) {
    if (handle_ || hasFailed_) return;
    if (decoding_.valid()) {
        if (!isWaited && decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        upload(decoding_.get());
    } else if (size_.width * size_.height < kParallelPixels) {
        upload(produce(source_, isDrawnSmall && canMipmap()));
    } else {
        return;
    }
    // Uploaded for a frame, though it may yet be hidden in it.
    lastFrame_ = residents().frame;
}

void Texture::Storage::upload(Pixels pixels) {
    unload();
    Image& image = pixels.levels.front();
    hasFailed_ = image.isEmpty();
    if (hasFailed_) return;

    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (image.getWidth() > limit || image.getHeight() > limit) {
        const bool hadMipmaps = pixels.levels.size() > 1;
        image = image.resized(std::min(image.getWidth(), limit), std::min(image.getHeight(), limit));
        pixels.levels.resize(1);
        if (hadMipmaps) addMipmaps(pixels.levels);
    }
    if (image.getSize() == size_) {
        opaqueRuns_ = std::move(pixels.opaqueRuns);
        inkRuns_ = std::move(pixels.inkRuns);
    }
    bands_.clear();
    inkBoxes_.clear();

    uploadedSize_ = image.getSize();
    uploadedDigest_ = pixels.digest;
    hasMipmaps_ = pixels.levels.size() > 1;
    filter_ = hasMipmaps_ ? TextureFilter::Mipmap : TextureFilter::Linear;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Set before the pixels, so that the driver makes room for the mipmaps at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    bytes_ = 0;
    for (int level = 0; const Image& picture : pixels.levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, picture.getWidth(), picture.getHeight(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture.row(0));
        bytes_ += static_cast<std::size_t>(picture.getWidth()) * picture.getHeight() * Image::kBytesPerPixel;
    }
    residents().all.insert(this);
    residents().bytes += bytes_;
    // A small one costs little to read back, and would only leave the heap's pages in pieces.
    if (hasMipmaps_ || !canMipmap() || size_.width * size_.height < kParallelPixels) return;
    held_ = std::move(image);
    heldUntil_ = residents().frame + kHoldFrames;
    residents().holding.insert(this);
}

// Only the smaller copies, when the picture on the GPU is the one that they were made from.
void Texture::Storage::addLevels(Pixels pixels) {
    if (pixels.levels.front().getSize() != uploadedSize_ || pixels.digest != uploadedDigest_) {
        upload(std::move(pixels));
        return;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    for (std::size_t level = 1; level < pixels.levels.size(); ++level) {
        const Image& picture = pixels.levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, picture.getWidth(), picture.getHeight(), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, picture.row(0));
        const auto bytes = static_cast<std::size_t>(picture.getWidth()) * picture.getHeight() * Image::kBytesPerPixel;
        bytes_ += bytes;
        residents().bytes += bytes;
    }
    hasMipmaps_ = true;
}

// The picture as it was uploaded, read back from the GPU: far cheaper than decoding it again. Nothing where the driver
// cannot read it.
std::optional<Image> Texture::Storage::readBack() const {
    GLint drawn = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
    std::optional<Image> image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        image.emplace(static_cast<int>(uploadedSize_.width), static_cast<int>(uploadedSize_.height));
        // Rows from the first that was uploaded, as they were given.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, image->getWidth(), image->getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image->row(0));
        if (glGetError() != GL_NO_ERROR) image.reset();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

// On a worker, from the pixels still held or on the GPU, or else from the source again.
void Texture::Storage::makeMipmaps() {
    auto promise = std::make_shared<std::promise<Pixels>>();
    decoding_ = promise->get_future();
    mipmapsAsked_ = residents().frame;
    residents().awaitingMipmaps.insert(this);
    // A copy, since mipmaps that are dropped on the way may be wanted again.
    std::optional<Image> uploaded = held_;
    if (!uploaded) uploaded = readBack();
    if (uploaded) {
        Pixels pixels;
        pixels.levels.push_back(std::move(*uploaded));
        pixels.digest = uploadedDigest_;
        mipmapWorkers().add([promise, pixels = std::move(pixels)](const std::stop_token&) mutable {
            addMipmaps(pixels.levels);
            promise->set_value(std::move(pixels));
        });
        return;
    }
    mipmapWorkers().add(
        [promise, source = source_](const std::stop_token&) { promise->set_value(produce(source, true)); });
}

void Texture::Storage::takeMipmaps() {
    Pixels pixels = decoding_.get();
    // The source may have gone since; then the picture stays as it is.
    hasFailedMipmaps_ = pixels.levels.front().isEmpty();
    if (hasFailedMipmaps_) return;
    addLevels(std::move(pixels));
    release();
}

bool Texture::Storage::bind(TextureFilter filter) {
    // A picture decoded ahead comes without mipmaps: those are made from it while it is at hand.
    if (!handle_ && !hasFailed_)
        upload(decoding_.valid() ? decoding_.get() : produce(source_, filter == TextureFilter::Mipmap && canMipmap()));
    if (!handle_) return false;
    lastFrame_ = residents().frame;

    if (filter == TextureFilter::Mipmap && !hasMipmaps_) {
        lastSmallFrame_ = lastFrame_;
        if (held_) heldUntil_ = lastFrame_ + kHoldFrames;
        if (canMipmap() && !hasFailedMipmaps_ && !decoding_.valid()) makeMipmaps();
        // Not in the frame that asked for them, however quickly they came, so that each frame draws the same.
        if (decoding_.valid() && mipmapsAsked_ != lastFrame_ &&
            decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            residents().awaitingMipmaps.erase(this);
            takeMipmaps();
        }
        if (!hasMipmaps_) filter = TextureFilter::Linear;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (filter == std::exchange(filter_, filter)) return true;
    const GLint plain = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == TextureFilter::Mipmap ? GL_LINEAR_MIPMAP_NEAREST : plain);
    return true;
}

bool Texture::Storage::isOpaque(const Rect& pixelBox) const {
    const auto rows = static_cast<float>(opaqueRuns_.size());
    if (rows == 0 || pixelBox.minY() < 0 || pixelBox.maxY() > rows) return false;
    const auto covers = [&](Run run) { return run.begin <= pixelBox.minX() && pixelBox.maxX() <= run.end; };
    for (auto y = static_cast<int>(pixelBox.minY()); y < pixelBox.maxY(); ++y)
        if (std::ranges::none_of(opaqueRuns_[y], covers)) return false;
    return true;
}

std::optional<Texture::Storage::Run> Texture::Storage::inkOf(int row, Run texels) const {
    const auto& ink = inkRuns_[row];
    const auto first = std::ranges::partition_point(ink, [&](Run run) { return run.end <= texels.begin; });
    if (first == ink.end() || first->begin >= texels.end) return std::nullopt;
    const auto last = std::ranges::partition_point(ink, [&](Run run) { return run.begin < texels.end; }) - 1;
    return Run{std::max(first->begin, texels.begin), std::min(last->end, texels.end)};
}

Texture::Storage::RowKind Texture::Storage::kindOf(int row, Run texels) const {
    if (!inkOf(row, texels)) return RowKind::Clear;
    const auto covers = [&](Run run) { return run.begin <= texels.begin && texels.end <= run.end; };
    return std::ranges::any_of(opaqueRuns_[row], covers) ? RowKind::Opaque : RowKind::Mixed;
}

namespace {

// Enough for the pieces of the sheets of a page; a bar that grows would only fill it.
constexpr std::size_t kMostBoxes = 256;

template <typename Value, typename Hash>
const Value& cached(std::unordered_map<Rect, Value, Hash>& cache, const Rect& box, const auto& find) {
    if (const auto found = cache.find(box); found != cache.end()) return found->second;
    if (cache.size() >= kMostBoxes) cache.clear();
    return cache[box] = find(box);
}

}  // namespace

bool Texture::Storage::holdsRows(const Rect& pixelBox) const {
    return !inkRuns_.empty() && pixelBox.minY() >= 0 && pixelBox.maxY() <= static_cast<float>(inkRuns_.size());
}

const std::vector<Texture::Storage::Band>& Texture::Storage::bandsOf(const Rect& pixelBox) const {
    if (holdsRows(pixelBox)) return cached(bands_, pixelBox, [this](const Rect& box) { return findBands(box); });
    whole_ = {{pixelBox.minY(), pixelBox.maxY(), false}};
    return whole_;
}

std::vector<Texture::Storage::Band> Texture::Storage::findBands(const Rect& pixelBox) const {
    // Shorter bands would cost more in batches than they spare.
    constexpr int kShortestBand = 32;
    const int rows = static_cast<int>(inkRuns_.size());

    const int width = static_cast<int>(size_.width);
    const Run texels{std::max(static_cast<int>(std::floor(pixelBox.minX())) - kReach, 0),
                     std::min(static_cast<int>(std::ceil(pixelBox.maxX())) + kReach, width)};
    const int top = static_cast<int>(std::floor(pixelBox.minY()));
    const int bottom = static_cast<int>(std::ceil(pixelBox.maxY()));
    std::vector<RowKind> kinds;
    for (int row = top; row < bottom; ++row) {
        RowKind kind = kindOf(row, texels);
        for (int near = std::max(row - kReach, 0); near <= std::min(row + kReach, rows - 1); ++near)
            if (kind != RowKind::Mixed && kindOf(near, texels) != kind) kind = RowKind::Mixed;
        kinds.push_back(kind);
    }

    std::vector<Band> bands;
    for (std::size_t first = 0; first < kinds.size();) {
        std::size_t last = first;
        while (last < kinds.size() && kinds[last] == kinds[first]) ++last;
        const RowKind kind = last - first < kShortestBand ? RowKind::Mixed : kinds[first];
        const float begin = std::max(static_cast<float>(top + first), pixelBox.minY());
        const float end = std::min(static_cast<float>(top + last), pixelBox.maxY());
        if (!bands.empty() && !bands.back().isOpaque && kind == RowKind::Mixed && bands.back().end == begin)
            bands.back().end = end;
        else if (kind != RowKind::Clear)
            bands.push_back({begin, end, kind == RowKind::Opaque});
        first = last;
    }
    for (Band& band : bands) {
        if (band.isOpaque) continue;
        const Rect box =
            findOpaqueBox(pixelBox, static_cast<int>(std::floor(band.begin)), static_cast<int>(std::ceil(band.end)));
        if (box.size.width >= kShortestBand && box.size.height >= kShortestBand) band.opaqueBox = box;
    }
    return bands;
}

Rect Texture::Storage::findOpaqueBox(const Rect& pixelBox, int top, int bottom) const {
    // A rounded card narrows towards its top and bottom: rows join the box while it keeps this much of its width.
    constexpr float kKeptWidth = 0.9f;
    const int rows = static_cast<int>(opaqueRuns_.size());
    const int middle = static_cast<int>(std::floor((pixelBox.minX() + pixelBox.maxX()) / 2));
    const auto runAt = [&](int row) -> std::optional<Run> {
        if (row < 0 || row >= rows) return std::nullopt;
        const auto& runs = opaqueRuns_[row];
        const auto run =
            std::ranges::find_if(runs, [&](Run each) { return each.begin <= middle && middle < each.end; });
        return run == runs.end() ? std::nullopt : std::optional(*run);
    };
    const int centre = (top + bottom) / 2;
    const auto first = runAt(centre);
    if (!first) return {};
    Run shared = *first;
    const float widest = static_cast<float>(shared.end - shared.begin);
    // From the middle row outwards, the rows that filtering reads about the band included.
    const auto joins = [&](int row) {
        const auto run = runAt(row);
        if (!run) return false;
        const Run narrower{std::max(shared.begin, run->begin), std::min(shared.end, run->end)};
        if (static_cast<float>(narrower.end - narrower.begin) < kKeptWidth * widest) return false;
        shared = narrower;
        return true;
    };
    int high = centre;
    while (high > std::max(top - kReach, 0) && joins(high - 1)) --high;
    int low = centre;
    while (low < std::min(bottom + kReach, rows) - 1 && joins(low + 1)) ++low;
    // Texels from `high` to `low` and across `shared` are opaque; filtering reads a texel beyond what it draws.
    const Vec2 from{std::max(static_cast<float>(shared.begin + kReach), pixelBox.minX()),
                    std::max(static_cast<float>(high + kReach), std::max(pixelBox.minY(), static_cast<float>(top)))};
    const Vec2 to{
        std::min(static_cast<float>(shared.end - kReach), pixelBox.maxX()),
        std::min(static_cast<float>(low + 1 - kReach), std::min(pixelBox.maxY(), static_cast<float>(bottom)))};
    if (to.x <= from.x || to.y <= from.y) return {};
    return {from, {to.x - from.x, to.y - from.y}};
}

std::size_t Texture::Storage::BoxHash::operator()(const Rect& box) const {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t digest = 0;
    // Adding zero makes a negative zero positive, as equal keys need equal digests.
    for (const float value : {box.origin.x, box.origin.y, box.size.width, box.size.height})
        digest = (digest ^ std::bit_cast<std::uint32_t>(value + 0.0f)) * kPrime;
    return digest;
}

Rect Texture::Storage::inkBoxOf(const Rect& pixelBox) const {
    if (!holdsRows(pixelBox) || pixelBox.minX() < 0 || pixelBox.maxX() > size_.width) return pixelBox;
    return cached(inkBoxes_, pixelBox, [this](const Rect& box) { return findInkBox(box); });
}

Rect Texture::Storage::findInkBox(const Rect& pixelBox) const {
    const int rows = static_cast<int>(inkRuns_.size());

    // The texels that a sample inside the box may read.
    const int width = static_cast<int>(size_.width);
    const Run texels{std::max(static_cast<int>(std::floor(pixelBox.minX())) - kReach, 0),
                     std::min(static_cast<int>(std::ceil(pixelBox.maxX())) + kReach, width)};
    const int top = std::max(static_cast<int>(std::floor(pixelBox.minY())) - kReach, 0);
    const int bottom = std::min(static_cast<int>(std::ceil(pixelBox.maxY())) + kReach, rows);
    Run across{texels.end, texels.begin};
    Run down{bottom, top};
    for (int row = top; row < bottom; ++row) {
        const auto ink = inkOf(row, texels);
        if (!ink) continue;
        across = {std::min(across.begin, ink->begin), std::max(across.end, ink->end)};
        down = {std::min(down.begin, row), row + 1};
    }
    if (across.begin >= across.end) return {};
    // A sample up to a texel beyond the ink may read it.
    const Vec2 low{std::max(static_cast<float>(across.begin - kReach), pixelBox.minX()),
                   std::max(static_cast<float>(down.begin - kReach), pixelBox.minY())};
    const Vec2 high{std::min(static_cast<float>(across.end + kReach), pixelBox.maxX()),
                    std::min(static_cast<float>(down.end + kReach), pixelBox.maxY())};
    if (high.x <= low.x || high.y <= low.y) return {};
    return {low, {high.x - low.x, high.y - low.y}};
}

void Texture::Storage::unload() {
    if (!handle_) return;
    glDeleteTextures(1, &handle_);
    handle_ = 0;
    release();
    hasMipmaps_ = false;
    // The source may give another picture, or none, when it is next needed.
    opaqueRuns_.clear();
    inkRuns_.clear();
    bands_.clear();
    inkBoxes_.clear();
    residents().all.erase(this);
    residents().bytes -= bytes_;
}

void Texture::Storage::trim() {
    auto& [all, bytes, frame, awaitingMipmaps, holding] = residents();
    std::erase_if(holding, [&](Storage* storage) {
        if (frame < storage->heldUntil_) return false;
        storage->held_.reset();
        return true;
    });
    // Mipmaps are for a picture that is drawn small for a while. Once it is not, as after a panel has grown in, they
    // would only keep memory until it next is.
    std::erase_if(awaitingMipmaps, [&](Storage* storage) {
        if (storage->lastSmallFrame_ == frame) return false;
        storage->decoding_ = {};
        return true;
    });
    ++frame;
    while (bytes > kBudgetBytes) {
        Storage* oldest = std::ranges::min(all, {}, &Storage::lastFrame_);
        if (frame - oldest->lastFrame_ < kRestFrames) break;
        oldest->unload();
    }
}

void Texture::Storage::unloadAll() {
    while (!residents().all.empty()) (*residents().all.begin())->unload();
}
