// The picture atlas.
#include "frontend/PictureAtlas.h"

#include <algorithm>
#include <cstring>

#include "frontend/PictureArt.h"

namespace frontend {

bool PictureAtlas::place(const std::string& name, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || picture.width > kSide) return false;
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

void PictureAtlas::sync(Canvas2D& canvas, const platform::Sprites& sprites) {
    if (texture_ != 0 && sprites.count() == seen_) return;
    bool grew = false;
    if (placed_.empty()) grew |= place(kPlainPanel, paintPanel(Vec4(0.8f, 0.8f, 0.8f, 1.0f)));
    for (const platform::Sprite& s : sprites.all())
        if (!s.name.empty() && !placed_.count(s.name)) grew |= place(s.name, paintPicture(s.name, sprites.lookOf(s.name)));
    seen_ = sprites.count();
    if (!grew && texture_ != 0) return;
    if (texture_ != 0) canvas.destroyTexture(texture_);
    texture_ = canvas.createTexture(kSide, kSide, pixels_.data(), true);
    for (auto& [name, p] : placed_) p.texture = texture_;
}

void PictureAtlas::release(Canvas2D& canvas) {
    if (texture_ != 0) canvas.destroyTexture(texture_);
    texture_ = 0;
    placed_.clear();
    pixels_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    seen_ = 0;
}

const PictureAtlas::Placed* PictureAtlas::find(std::string_view name) const {
    auto it = placed_.find(std::string(name));
    return it == placed_.end() || it->second.texture == 0 ? nullptr : &it->second;
}

}  // namespace frontend
