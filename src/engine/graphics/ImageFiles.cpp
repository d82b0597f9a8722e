// Reading and writing the file formats of Image.
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/Image.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A few bytes of header can claim gigabytes of pixels, and a picture takes twice its four bytes a pixel while it is
// decoded. The largest picture of the package, the sheet ui/ui.png, has 7 million pixels; this is more than twice that,
// and the side of the largest texture that many phones take.
constexpr float kMaxPixels = 4096.0f * 4096;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// The codecs set themselves up on first use, which is not safe from two threads.
// The library keeps a thread's last error in storage that it frees only for threads of its own, so a worker that met a
// broken picture would leave it behind when it ends.
struct ThreadErrorStorage {
    ThreadErrorStorage() = default;
    ThreadErrorStorage(const ThreadErrorStorage&) = delete;
    ThreadErrorStorage& operator=(const ThreadErrorStorage&) = delete;
    ~ThreadErrorStorage() { SDL_TLSCleanup(); }
};

void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    [[maybe_unused]] thread_local const ThreadErrorStorage freedAtTheThreadsEnd;
}

std::uint32_t readBigEndian(std::istream& stream, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(stream.get());
    return value;
}

std::optional<Size> readJpegSize(std::istream& stream) {
    constexpr int kMarkerStart = 0xFF;
    while (stream.get() == kMarkerStart) {
        while (stream.peek() == kMarkerStart) stream.get();
        const int marker = stream.get();
        const auto length = readBigEndian(stream, 2);
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            stream.ignore(1);
            const auto height = readBigEndian(stream, 2);
            return Size{readBigEndian(stream, 2), height};
        }
        if (length < 2) break;
        stream.ignore(length - 2);
    }
    return {};
}

std::uint32_t readLittleEndian(std::istream& stream, int bytes) {
    std::uint32_t value = 0;
    for (int index = 0; index < bytes; ++index)
        value |= std::uint32_t(static_cast<std::uint8_t>(stream.get())) << 8 * index;
    return value;
}

// After "RIFF", the file's length and "WEBP": the first chunk, of one of three kinds, holds the size.
std::optional<Size> readWebpSize(std::istream& stream) {
    constexpr int kChunkOffset = 12;
    constexpr std::uint32_t kFourteenBits = (1 << 14) - 1;
    stream.seekg(kChunkOffset);
    std::string chunk(4, '\0');
    stream.read(chunk.data(), 4);
    if (chunk == "VP8 ") {
        // Its length, a frame tag of three bytes and a start code of three.
        stream.ignore(10);
        const auto width = readLittleEndian(stream, 2) & kFourteenBits;
        return Size{width, readLittleEndian(stream, 2) & kFourteenBits};
    }
    if (chunk == "VP8L") {
        // Its length and a signature byte, then the width and height less one, in fourteen bits each.
        stream.ignore(5);
        const auto bits = readLittleEndian(stream, 4);
        return Size{(bits & kFourteenBits) + 1, (bits >> 14 & kFourteenBits) + 1};
    }
    if (chunk == "VP8X") {
        // Its length and four bytes of flags, then the width and height less one, in three bytes each.
        stream.ignore(8);
        const auto width = readLittleEndian(stream, 3) + 1;
        return Size{width, readLittleEndian(stream, 3) + 1};
    }
    return {};
}

// Nothing for formats other than PNG, JPEG and WebP.
std::optional<Size> readHeaderSize(std::istream& stream) {
    constexpr std::uint32_t kJpegStart = 0xFFD8;
    constexpr std::uint32_t kPngStart = 0x8950;
    constexpr int kPngSizeOffset = 16;
    constexpr int kWebpMarkOffset = 8;
    std::optional<Size> size;
    std::string mark(4, '\0');
    if (const auto start = readBigEndian(stream, 2); start == kJpegStart) {
        size = readJpegSize(stream);
    } else if (start == kPngStart) {
        stream.seekg(kPngSizeOffset);
        const auto width = readBigEndian(stream, 4);
        size = Size{width, readBigEndian(stream, 4)};
    } else if (stream.seekg(kWebpMarkOffset).read(mark.data(), 4) && mark == "WEBP") {
        size = readWebpSize(stream);
    }
    return stream ? size : std::nullopt;
}

bool isSensible(Size size) {
    return size.width > 0 && size.height > 0 && size.width * size.height <= kMaxPixels;
}

// An opaque picture, of three bytes a pixel, in one pass. The library's conversion of the whole surface and a copy of
// it took about as long as the decoding, which a large picture's first frame waits for.
Image widened(const SDL_Surface& surface) {
    constexpr int kOpaqueBytes = 3;
    constexpr std::uint8_t kOpaque = 255;
    Image image(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* from =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        std::uint8_t* to = image.row(y);
        for (int x = 0; x < surface.w; ++x, from += kOpaqueBytes, to += Image::kBytesPerPixel) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = kOpaque;
        }
    }
    return image;
}

// The pictures of the package, and most others, are PNG of eight bits a channel, RGB or RGBA, not interlaced, with no
// transparent colour or gamma of their own. Those are read straight into the picture, without the library's surface
// and the copy from it, and without zlib's checksum of the pixels, which the CRC of each chunk of them covers already:
// a fifth of the decoding. Any other file goes the general way, which gives the same pixels for these, and so does a
// damaged one, which then fails as it always has.
struct PngReading {
    std::string_view bytes;
    std::size_t offset = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    Image image;
    bool isPlain = false;

    ~PngReading() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// False when the library reports an error. What it changes lies in `reading`, outside the frame that it jumps back to.
bool readPng(PngReading& reading) {
    if (setjmp(png_jmpbuf(reading.png))) return false;
    png_set_read_fn(reading.png, &reading, [](png_structp png, png_bytep data, png_size_t length) {
        auto& from = *static_cast<PngReading*>(png_get_io_ptr(png));
        if (length > from.bytes.size() - from.offset) png_error(png, "the file ends early");
        std::memcpy(data, from.bytes.data() + from.offset, length);
        from.offset += length;
    });
    png_set_option(reading.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(reading.png, reading.info);
    const int type = png_get_color_type(reading.png, reading.info);
    const Size size{static_cast<float>(png_get_image_width(reading.png, reading.info)),
                    static_cast<float>(png_get_image_height(reading.png, reading.info))};
    reading.isPlain = png_get_bit_depth(reading.png, reading.info) == 8 &&
                      png_get_interlace_type(reading.png, reading.info) == PNG_INTERLACE_NONE &&
                      (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA) &&
                      !png_get_valid(reading.png, reading.info,
                                     PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM) &&
                      isSensible(size);
    if (!reading.isPlain) return true;
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(reading.png, 0xFF, PNG_FILLER_AFTER);
    reading.image = Image(static_cast<int>(size.width), static_cast<int>(size.height));
    reading.rows.resize(static_cast<std::size_t>(reading.image.getHeight()));
    for (int y = 0; y < reading.image.getHeight(); ++y) reading.rows[y] = reading.image.row(y);
    png_read_image(reading.png, reading.rows.data());
    return true;
}

std::optional<Image> readPlainPng(std::string_view bytes) {
    constexpr std::size_t kSignature = 8;
    if (bytes.size() < kSignature || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignature) != 0)
        return std::nullopt;
    PngReading reading{.bytes = bytes};
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, const char*) {});
    if (reading.png) reading.info = png_create_info_struct(reading.png);
    if (!reading.info || !readPng(reading) || !reading.isPlain) return std::nullopt;
    return std::move(reading.image);
}

// The least compression, and each row told from the pixel to its left alone, rather than every way tried in turn.
struct PngWriting {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    std::string bytes;

    ~PngWriting() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// False when the library reports an error. What it changes lies in `writing`, outside the frame that it jumps back to.
bool writeQuickPng(PngWriting& writing, const Image& image, Image::Channels channels) {
    if (setjmp(png_jmpbuf(writing.png))) return false;
    png_set_write_fn(
        writing.png, &writing.bytes,
        [](png_structp png, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_compression_level(writing.png, 1);
    png_set_filter(writing.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    const bool isRgb = channels == Image::Channels::Rgb;
    png_set_IHDR(writing.png, writing.info, static_cast<png_uint_32>(image.getWidth()),
                 static_cast<png_uint_32>(image.getHeight()), 8, isRgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(writing.png, writing.info);
    // The alpha of each pixel is left out.
    if (isRgb) png_set_filler(writing.png, 0, PNG_FILLER_AFTER);
    png_write_image(writing.png, writing.rows.data());
    png_write_end(writing.png, nullptr);
    return true;
}

std::string encodeQuickPng(const Image& image, Image::Channels channels) {
    PngWriting writing;
    writing.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, const char*) {});
    if (writing.png) writing.info = png_create_info_struct(writing.png);
    if (!writing.info) return {};
    for (int y = 0; y < image.getHeight(); ++y) writing.rows.push_back(const_cast<png_bytep>(image.row(y)));
    return writeQuickPng(writing, image, channels) ? std::move(writing.bytes) : std::string();
}

}  // namespace

Image Image::decode(std::string_view bytes) {
    // The library would make room for all the pixels that any other format's header claims before it reads them.
    std::istringstream header{std::string(bytes)};
    if (const auto size = readHeaderSize(header); !size || !isSensible(*size)) return {};

    if (auto plain = readPlainPng(bytes)) return std::move(*plain);
    startCodecs();
    auto surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24 && isSensible({surface->w, surface->h}))
        return widened(*surface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || !isSensible({surface->w, surface->h})) return {};

    Image image(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.row(0), surface->w * kBytesPerPixel);
    return image;
}

Image Image::load(std::string_view file) {
    Image image = decode(Files::read(file));
    if (image.isEmpty()) Log::error("the picture {} is {}", file, Files::exists(file) ? "damaged" : "missing");
    return image;
}

std::optional<Size> Image::measure(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    const auto size = readHeaderSize(stream);
    return size && isSensible(*size) ? size : std::nullopt;
}

std::string Image::encodePng(Channels channels, Effort effort) const {
    if (isEmpty()) return {};
    if (effort == Effort::Quick) return encodeQuickPng(*this, channels);
    startCodecs();
    auto surface = own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(row(0)), width_, height_, 32,
                                                          width_ * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (surface && channels == Channels::Rgb)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, SDL_FALSE) != 0) return {};
    return bytes;
}

bool Image::savePng(const std::string& path, Channels channels, Effort effort) const {
    const std::string bytes = encodePng(channels, effort);
    return !bytes.empty() && Files::write(path, bytes);
}
