/*
 * Opens a video as a sprite, steps it on every update and puts each new picture into the texture.
 */
#include "engine/media/VideoView.h"

#include "engine/graphics/Texture.h"

VideoView* VideoView::create(const std::string& path, Size box) {
    auto video = Video::open(path);
    return video ? new VideoView(std::move(video), box) : nullptr;
}

VideoView::VideoView(std::unique_ptr<Video> video, Size box) : video_(std::move(video)), box_(box) {
    setRotation(video_->rotation());
    // A step of zero brings the first picture, and with it the size, before the first scheduled
    // update.
    VideoView::update(0);
    scheduleUpdate();
}

void VideoView::update(float dt) {
    video_->step(dt);
    Image picture = video_->takePicture();
    if (picture.isEmpty()) return;
    if (getTexture() && getTexture()->getSize() == picture.getSize()) return getTexture()->update(std::move(picture));

    setTexture(Texture::create(std::move(picture), "video"));
    // Back to 1 first, so that the fit is not worked out from an already scaled size.
    setScale(1);
    const Size turned = getBoundingBox().size;
    setScale(std::min(box_.width / turned.width, box_.height / turned.height));
}
