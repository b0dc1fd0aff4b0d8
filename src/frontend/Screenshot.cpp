// Screenshots as PNG files.
#include "frontend/Screenshot.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "frontend/Gl.h"

namespace frontend {

// Moves a drawn frame from OpenGL into an Image and moves Images to and from PNG files. An empty
// drawable yields an empty Image, which writePng then refuses with a message. Both PNG functions
// return false and fill `error` on failure, and leave it alone on success.
Image readFramebuffer(glm::ivec2 size) {
    Image img;
    if (size.x <= 0 || size.y <= 0) return img;
    img.width = size.x;
    img.height = size.y;
    std::vector<uint8_t> rgba(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    // The buffer has no room for row padding, which an alignment of 8 would add to rows of odd
    // width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL's rows start at the bottom; the image's at the top.
    img.rgb.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 3);
    for (int y = 0; y < size.y; ++y) {
        // In an image 4 rows high, y = 0 copies source row 3. Three of every four bytes are kept,
        // which drops alpha.
        const uint8_t* src = rgba.data() + static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) * 4;
        uint8_t* dst = img.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(size.x) * 3;
        for (int x = 0; x < size.x; ++x) std::memcpy(dst + 3 * x, src + 4 * x, 3);
    }
    return img;
}

bool writePng(const std::string& path, const Image& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "nothing to write to " + path + " (the drawable is empty)";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3)) {
        error = "cannot write the screenshot " + path + " (does its folder exist and is it writable?)";
        return false;
    }
    return true;
}

bool readPng(const std::string& path, Image& image, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The final 3 makes stb convert to RGB whatever the file holds, so the size computed below
    // fits; `channels` only reports the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!data) {
        error = "cannot read " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return false;
    }
    image.width = w;
    image.height = h;
    image.rgb.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    stbi_image_free(data);
    return true;
}

}  // namespace frontend
