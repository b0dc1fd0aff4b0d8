// The picture atlas.
#include "frontend/PictureAtlas.h"

#include <algorithm>
#include <cstring>

#include "frontend/PictureArt.h"

namespace frontend {

// Packs pictures left to right on shelves in a pixel buffer in memory and mirrors that buffer in
// one canvas texture. sync walks the registered sprites from where it last stopped, has place copy
// each new picture into the buffer and record its rectangle, then uploads the rows. find answers
// from those records, so a name resolves only after a sync has reached it. release resets
// everything, and the next sync starts again from the first sprite.
bool PictureAtlas::place(const std::string& name, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || picture.width > kSide) return false;
    // With shelfX_ at 2000, a 64 pixel wide picture would end at 2064, past 2048, so it starts a
    // new shelf below the tallest picture of this one.
    if (shelfX_ + picture.width > kSide) {  // the next shelf
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + kGap;
        shelfHeight_ = 0;
    }
    if (shelfY_ + picture.height > kSide) return false;
    if (pixels_.empty()) pixels_.assign(static_cast<size_t>(kSide) * kSide * 4, 0);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&pixels_[(static_cast<size_t>(shelfY_ + y) * kSide + static_cast<size_t>(shelfX_)) * 4],
                    &picture.rgba[static_cast<size_t>(y) * static_cast<size_t>(picture.width) * 4], static_cast<size_t>(picture.width) * 4);
    const float side = static_cast<float>(kSide);
    Placed p;
    p.uvTopLeft = Vec2(static_cast<float>(shelfX_), static_cast<float>(shelfY_)) / side;
    p.pixels = Vec2(static_cast<float>(picture.width), static_cast<float>(picture.height));
    p.uvBottomRight = p.uvTopLeft + p.pixels / side;
    p.border = static_cast<float>(picture.border);
    p.borderUv = Vec2(p.border / side);
    p.keepShape = picture.keepShape;
    placed_[name] = p;
    shelfX_ += picture.width + kGap;
    shelfHeight_ = std::max(shelfHeight_, picture.height);
    return true;
}

void PictureAtlas::sync(Canvas2D& canvas, const platform::Sprites& sprites, size_t limit) {
    if (texture_ != 0 && sprites.count() == seen_) return;
    // Taken before anything is placed: the current shelf may be partly filled and still gain
    // pictures.
    const int firstNewRow = shelfY_;
    if (placed_.empty()) place(kPlainPanel, paintPanel(Vec4(0.8f, 0.8f, 0.8f, 1.0f)));
    const std::vector<platform::Sprite>& all = sprites.all();
    size_t painted = 0;
    for (; seen_ < all.size() && (limit == 0 || painted < limit); ++seen_) {
        const platform::Sprite& s = all[seen_];
        if (s.name.empty() || placed_.count(s.name)) continue;
        // A picture already painted under another name is shared.
        const std::string key = pictureKey(s.name, sprites.lookOf(s.name));
        if (auto same = byKey_.find(key); same != byKey_.end()) {
            // The copy points at the same rectangle, and sharing does not count towards the limit.
            placed_[s.name] = placed_.at(same->second);
            continue;
        }
        if (place(s.name, paintPicture(s.name, sprites.lookOf(s.name)))) byKey_[key] = s.name;
        // Counts even when place found no room; seen_ moves on, so that name is not tried again.
        ++painted;
    }
    const int rows = std::min(kSide, shelfY_ + shelfHeight_);
    if (texture_ == 0) {
        // The first upload sends the whole buffer, unused rows included.
        texture_ = canvas.createTexture(kSide, kSide, pixels_.data(), true);
    } else if (rows > uploadedRows_ || painted > 0) {
        // Only the shelves that took new pictures go to the texture again.
        canvas.updateTextureRows(texture_, kSide, firstNewRow, rows - firstNewRow,
                                 &pixels_[static_cast<size_t>(firstNewRow) * kSide * 4]);
    }
    uploadedRows_ = rows;
    for (auto& [name, p] : placed_) p.texture = texture_;
}

void PictureAtlas::release(Canvas2D& canvas) {
    if (texture_ != 0) canvas.destroyTexture(texture_);
    texture_ = 0;
    placed_.clear();
    byKey_.clear();
    pixels_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    seen_ = 0;
    uploadedRows_ = 0;
}

const PictureAtlas::Placed* PictureAtlas::find(std::string_view name) const {
    auto it = placed_.find(std::string(name));
    return it == placed_.end() || it->second.texture == 0 ? nullptr : &it->second;
}

}  // namespace frontend
