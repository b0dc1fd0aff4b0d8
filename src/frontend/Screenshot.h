// Screenshots: the drawable read back into an image and written as a PNG (and read back, for tests).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Transform.h"

namespace frontend {

// RGB bytes, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    // The pixel at (x, y), counted from the top-left.
    glm::u8vec3 at(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// The frame drawn so far (before the swap), from the current OpenGL context.
Image readFramebuffer(glm::ivec2 size);
bool writePng(const std::string& path, const Image& image, std::string& error);
bool readPng(const std::string& path, Image& image, std::string& error);

}  // namespace frontend
