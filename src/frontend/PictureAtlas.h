// Every picture the scenes name, painted once and packed into one texture (names that show the
// same picture share it): the widget pass looks a
// picture up by name and draws its part of the atlas.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/Canvas2D.h"
#include "platform/ui/Sprite.h"

namespace frontend {

class PictureAtlas {
public:
    struct Placed {
        TextureId texture = 0;
        Vec2 uvTopLeft{0.0f}, uvBottomRight{0.0f};
        Vec2 pixels{0.0f};   // the painted picture's size
        Vec2 borderUv{0.0f};  // a nine-part panel's corner in the atlas; 0 when stretched
        float border = 0.0f;  // the same in the picture's pixels
        bool keepShape = false;
    };

    static constexpr int kSide = 2048;

    PictureAtlas() = default;
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    // Paints the pictures registered since the last call, at most `limit` of them (the rest at the
    // next calls; 0: all), and brings the atlas on the canvas up to date.
    void sync(Canvas2D& canvas, const platform::Sprites& sprites, size_t limit = 0);
    // Lets the atlas go (the canvas is closing).
    void release(Canvas2D& canvas);
    // The picture of that name, or null when there is none (yet: drawn as its flat colour till then).
    const Placed* find(std::string_view name) const;
    // The style's plain panel, light grey under a white top edge, for pressable widgets that name
    // no picture (their colour tints it).
    const Placed* plainPanel() const { return find(kPlainPanel); }
    size_t pictureCount() const { return placed_.size(); }

private:
    static constexpr const char* kPlainPanel = "\x01panel";
    static constexpr int kGap = 2;  // between pictures, so smooth sampling never reaches a neighbour

    bool place(const std::string& name, const struct Picture& picture);

    std::vector<uint8_t> pixels_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    TextureId texture_ = 0;
    size_t seen_ = 0;        // the registered pictures looked at so far
    int uploadedRows_ = 0;   // rows of the atlas the texture holds
    std::unordered_map<std::string, Placed> placed_;
    std::unordered_map<std::string, std::string> byKey_;  // a picture's key: the name it was painted for
};

}  // namespace frontend
